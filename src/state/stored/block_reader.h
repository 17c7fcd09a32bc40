/*
 * Rebuilds records from a byte stream by walking the block tree depth first. `Block` reads a count
 * and a size, `Record` decodes one image with `Fields`, and `NestedBlocks` calls back into `Block`
 * for the record's own lists. All levels share one stream position, one error text and one running
 * total of completed bytes. `Finish` comes last, since it also checks that nothing is left over.
 */
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "state/stored/list_builder.h"

namespace vanteris::stored {

constexpr std::string_view CutShortError = "unexpected end of file";

// Reads blocks that nobody vouches for. After the first failure it reads nothing more.
class BlockReader {
public:
    explicit BlockReader(ByteView bytes) : in_(bytes) {}

    // Why the read failed, or nothing when it took every byte and found them sound.
    std::string Finish() {
        if (Ok() && in_.Remaining() > 0) error_ = "unexpected data after the last block";
        return error_;
    }

    template <class T>
    void Record(T& record) {
        Record(record, TypeOf<T>().imageSize);
    }

    // Where the stored image is shorter than the record's, the rest keeps its initial values.
    template <class T>
    void Record(T& record, int storedSize) {
        IdleTick();
        ByteView bytes = in_.Take(storedSize);
        if (!CheckRead()) return;
        // Declared outside the branch because `bytes` refers to it until the fields are read.
        Bytes completed;
        if (storedSize < TypeOf<T>().imageSize) {
            // The record's initial values are written out as a full image and the stored bytes
            // laid over its start. With 36 stored bytes of a 40-byte `PouvPerm`, only
            // `iPourcentActif` keeps its initial value. The copy needs `imageSize` to equal what
            // `Fields` writes.
            ByteWriter initial;
            Fields(initial, record);
            completed = initial.Release();
            std::ranges::copy(bytes, completed.begin());
            bytes = completed;
        }
        ByteReader image(bytes);
        Fields(image, record);
        // The nested blocks follow the image in the main stream, so they are read from there and
        // not from `image`.
        NestedBlocks(*this, record);
    }

    // The block's count is not used.
    template <class T>
    void SingleRecordBlock(T& record, std::string_view sizeError) {
        in_.I32();
        const int size = in_.I32();
        if (CheckRead() && CheckSizes(1, size, TypeOf<T>().imageSize, sizeError)) Record(record, size);
    }

    template <class T>
    void Block(RecordList<T>& list, const Context& context = {}) {
        ListBuilder<T> builder;
        Records<T>(context, [&](T&& record) {
            if (!builder.Add(std::move(record))) error_ = "record number out of range";
        });
        // Assigned after a failure too, so the list may then hold only the first records.
        list = std::move(builder).Finish();
    }

    void Block(Ident& set, const Context& context) {
        std::vector<int> ids;
        Records<Id>(context, [&](Id id) { ids.push_back(id.iIdent); });
        // An empty block leaves the set as it was.
        if (!ids.empty()) set = Ident::Of(ids);
    }

private:
    // Bounds what short records can make of a small file.
    static constexpr std::int64_t MostCompletedBytes = 16 << 20;

    bool Ok() const { return error_.empty(); }

    bool CheckRead() {
        if (!in_.Ok()) error_ = CutShortError;
        return Ok();
    }

    bool CheckSizes(int count, int size, int imageSize, std::string_view sizeError) {
        const bool fits = size >= 0 && size <= imageSize;
        // The sum runs over the whole file. For `Action` records of 12 bytes, 300 are completed
        // each time: 55,924 records pass and 55,925 exceed the limit. The 64-bit product cannot
        // overflow.
        if (fits && count > 0) completedBytes_ += std::int64_t{count} * (imageSize - size);
        // Records of size 0 would use up no input, so a huge count could not run into the end of
        // the file.
        if (!fits || (count > 0 && size == 0) || completedBytes_ > MostCompletedBytes) {
            error_ = Format(sizeError, size, imageSize);
        }
        return Ok();
    }

    template <class T>
    void Records(const Context& context, const auto& add) {
        if (!Ok()) return;
        constexpr BlockType Type = TypeOf<T>();
        const std::string_view sizeError = context.sizeError.empty() ? Type.sizeError : context.sizeError;
        const int count = in_.I32();
        const int size = in_.I32();
        if (CheckRead() && CheckSizes(count, size, Type.imageSize, sizeError)) {
            // A negative count reads as an empty block.
            for (int i = 0; i < count && Ok(); ++i) {
                T record;
                Record(record, size);
                if (Ok()) add(std::move(record));
            }
        }
        // Each enclosing block adds its line on the way out, so the outermost ends up on top. A
        // failure from before this block has returned above and is not wrapped again.
        if (!Ok()) Wrap(context);
    }

    void Wrap(const Context& context) {
        if (context.reader.empty()) return;
        error_ = Format("%s%s%s\n%s", context.reader, context.list.empty() ? "" : " ", context.list, error_);
    }

    ByteReader in_;
    std::string error_;
    std::int64_t completedBytes_ = 0;
};

}  // namespace vanteris::stored
