#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/idle.h"

namespace vanteris {

// At a trace level above 0, tells the developer that `search` was given a negative number or position.
void ReportNegativeKey(std::string_view search, int key);

inline void CheckSearchKey(std::string_view search, int key) {
    if (key < 0) ReportNegativeKey(search, key);
}
// The same for a search by two numbers.
void CheckSearchKeys(std::string_view search, int first, int second);

// The store under every list of the game: records in insertion order, at addresses that never change.
// A walk may append (it then visits the new records) but must not remove; use `RemoveIf` for that.
// Every step of a walk calls the idle tick. Copying a list copies its records.
// The operations by number need a field `iIdent`.
template <class T>
class RecordList {
    template <class List, class Record>
    class Cursor {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Record*;
        using reference = Record&;

        Cursor() = default;
        explicit Cursor(List* list) : list_(list) {}

        Record& operator*() const { return *list_->records_[index_]; }
        Record* operator->() const { return &**this; }
        Cursor& operator++() {
            IdleTick();
            ++index_;
            return *this;
        }
        Cursor operator++(int) { return std::exchange(*this, ++Cursor(*this)); }
        bool operator==(const Cursor& other) const {
            return AtEnd() ? other.AtEnd() : !other.AtEnd() && index_ == other.index_;
        }

    private:
        bool AtEnd() const { return !list_ || index_ >= list_->records_.size(); }

        List* list_ = nullptr;
        std::size_t index_ = 0;
    };

public:
    using value_type = T;
    using iterator = Cursor<RecordList, T>;
    using const_iterator = Cursor<const RecordList, const T>;

    RecordList() = default;
    RecordList(const RecordList& other) {
        for (const T& record : other) Append(record);
    }
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(const RecordList& other) { return *this = RecordList(other); }
    RecordList& operator=(RecordList&&) noexcept = default;
    ~RecordList() = default;

    iterator begin() { return iterator(this); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return {}; }
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }
    int Count() const { return static_cast<int>(records_.size()); }

    // Positions count from 1; null outside the list.
    T* At(int position) { return Stored(position); }
    const T* At(int position) const { return Stored(position); }
    T* First() { return Stored(1); }
    const T* First() const { return Stored(1); }
    T* Last() { return Stored(Count()); }
    const T* Last() const { return Stored(Count()); }

    template <class Predicate>
    const T* FindIf(Predicate matches) const {
        for (const T& record : *this) {
            if (matches(record)) return &record;
        }
        return nullptr;
    }
    template <class Predicate>
    T* FindIf(Predicate matches) {
        return const_cast<T*>(std::as_const(*this).FindIf(matches));
    }
    const T* Find(int number) const { return FindIf(Numbered{number}); }
    T* Find(int number) { return FindIf(Numbered{number}); }

    template <class Predicate>
    int CountIf(Predicate matches) const {
        return static_cast<int>(std::count_if(begin(), end(), matches));
    }
    // Unlike a walk, leaves out the records that `visit` appends.
    template <class Visitor>
    void ForEachPresent(Visitor visit) const {
        for (int position = 1, count = Count(); position <= count; ++position) {
            IdleTick();
            visit(*At(position));
        }
    }

    // The highest number plus one, at least 1.
    int NextNumber() const {
        int highest = 0;
        for (const T& record : *this) highest = std::max<int>(highest, record.iIdent);
        if (highest < LargestNumber) return highest + 1;
        // Only a damaged file gets here: take the lowest free number instead of overflowing.
        int number = 1;
        while (Find(number)) ++number;
        return number;
    }

    // Stores the record as it is, whatever its number.
    T& Append(T record) { return *records_.emplace_back(std::make_unique<T>(std::move(record))); }

    // The common add: a negative number becomes the next one; a number in use is overwritten in place.
    T& Add(T record) {
        if (record.iIdent < 0) {
            record.iIdent = NextNumber();
        } else if (T* stored = Find(record.iIdent)) {
            return *stored = std::move(record);
        }
        return Append(std::move(record));
    }

    void Remove(int number) {
        if (const T* record = Find(number)) Erase(*record);
    }
    void Erase(const T& record) {
        std::erase_if(records_, [address = &record](const auto& stored) { return stored.get() == address; });
    }
    // The predicate must not look at this list.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(records_, [&](const auto& stored) { return matches(*stored); });
    }
    void Clear() { records_.clear(); }

private:
    static constexpr int LargestNumber = 0x7FFFFFFF;

    struct Numbered {
        int number;
        bool operator()(const T& record) const { return record.iIdent == number; }
    };

    T* Stored(int position) const {
        return position >= 1 && position <= Count() ? records_[position - 1].get() : nullptr;
    }

    std::vector<std::unique_ptr<T>> records_;
};

// The bodies of the named searches: `search` captions the diagnostic for a negative key.
template <class List>
auto* SearchByNumber(std::string_view search, int number, List& list) {
    CheckSearchKey(search, number);
    return list.Find(number);
}

template <class List>
auto* SearchByPosition(std::string_view search, int position, List& list) {
    CheckSearchKey(search, position);
    return list.At(position);
}

}  // namespace vanteris
