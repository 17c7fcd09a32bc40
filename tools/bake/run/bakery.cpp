/*
 * Gives each declared asset a current file by the first means that works: the file already in
 * place, the cache, or a new bake. A run reads the manifests, removes what is no longer declared,
 * shares the remaining assets among threads and writes the ledger last. The choice rests on
 * stamps, which digest a recipe together with the inputs it read when last baked. Threads look up
 * `before_` without a lock because it is const, and change `ledger_` and `report_` under `mutex_`.
 */
#include "bake/run/bakery.h"

#include <fnmatch.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "bake/digest.h"
#include "bake/disk.h"
#include "bake/run/cache.h"
#include "bake/run/catalogue.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr std::uintmax_t MaxCacheBytes = 2'000'000'000;

struct LedgerEntry {
    std::uintmax_t size = 0;  // Tells a file that a crash or a full disk cut short.
    Receipt receipt;
};

// One line for each file of the data folder: its path, its size, then its receipt.
using Ledger = std::map<std::string, LedgerEntry>;
constexpr const char* LedgerName = ".ledger";

Ledger ParseLedger(std::string_view text) {
    Ledger ledger;
    for (std::string_view line : Split(text, "\n")) {
        // Cuts the text up to the next tab off `line`. The last field has no tab after it, so the
        // step is capped at what is left. From "a\t12\tS\tx" two calls take "a" and "12" and leave
        // "S\tx".
        const auto takeField = [&line] {
            const std::string_view field = line.substr(0, line.find('\t'));
            line.remove_prefix(std::min(field.size() + 1, line.size()));
            return field;
        };
        LedgerEntry& entry = ledger[std::string(takeField())];
        entry.size = LeadingInt(takeField());
        // A line with a path alone, as Install writes, gives an empty stamp, which matches no
        // digest.
        entry.receipt = Receipt::Parse(line);
    }
    return ledger;
}

std::string VariablesText(const Variables& variables) {
    std::string text;
    for (const auto& [name, value] : variables) {
        text += Format("%s=%s %.17g\n", name, value.Text(), value.TryNumber().value_or(0));
    }
    return text;
}

// The added stars let a pattern match anywhere in a path, and without FNM_PATHNAME they cross
// slashes too: `ui\icon` becomes `*ui/icon*` and matches `GAME/UI/ICONS/a.png`. A backslash left
// in place would be an escape to fnmatch.
bool Matches(std::string pattern, const Asset& asset) {
    std::ranges::replace(pattern, '\\', '/');
    const auto foundIn = [wide = "*" + pattern + "*"](const std::string& path) {
        return fnmatch(wide.c_str(), path.c_str(), FNM_CASEFOLD) == 0;
    };
    return foundIn(asset.output) || foundIn(asset.manifest);
}

class Bakery {
public:
    // `options_` must stay declared ahead of `before_`, since DataPath needs it to read the old
    // ledger. `ledger_` starts as a copy, so an asset that is filtered out or fails to bake keeps
    // its entry.
    explicit Bakery(const BakeOptions& options)
        : options_(options),
          sources_(options.assetsFolder),
          before_(ParseLedger(ReadDiskFile(DataPath(LedgerName)).value_or(""))),
          ledger_(before_) {}

    BakeReport Run() {
        Catalogue catalogue = ReadCatalogue(sources_);
        report_.errors = catalogue.errors;
        // A faulty manifest may well declare what seems stale.
        if (catalogue.errors.empty()) RemoveUndeclared(catalogue.assets);
        // Filtering comes after the removal, or every asset outside the filter would pass for
        // undeclared and lose its file.
        KeepWanted(catalogue.assets);
        UpdateAll(catalogue.assets);

        std::string text;
        for (const auto& [output, entry] : ledger_)
            text += Format("%s\t%d\t%s", output, entry.size, entry.receipt.Line());
        WriteDiskFile(DataPath(LedgerName), text);
        if (report_.baked > 0) PruneCache(options_.cacheFolder, MaxCacheBytes);
        std::ranges::sort(report_.errors);
        return report_;
    }

private:
    std::string DataPath(const std::string& output) const { return options_.dataFolder + "/" + output; }

    std::optional<std::uintmax_t> SizeOf(const Asset& asset) const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(DataPath(asset.output), error);
        return error ? std::nullopt : std::optional(size);
    }

    // Only paths in the old ledger are candidates, so a file that no run recorded is left alone.
    void RemoveUndeclared(const std::vector<Asset>& assets) {
        Ledger stale = before_;
        for (const Asset& asset : assets) stale.erase(asset.output);
        for (const auto& [output, entry] : stale) {
            report_.removed += std::filesystem::remove(DataPath(output));
            ledger_.erase(output);
        }
    }

    void KeepWanted(std::vector<Asset>& assets) {
        if (options_.only.empty()) return;
        std::erase_if(assets, [this](const Asset& asset) {
            return std::ranges::none_of(options_.only,
                                        [&](const auto& only) { return Matches(only, asset); });
        });
        if (assets.empty()) report_.errors.push_back("no asset matches " + options_.only.front());
    }

    void UpdateAll(std::vector<Asset>& assets) {
        // The long clips first, so that none is left running alone at the end.
        std::ranges::stable_sort(assets, std::greater(),
                                 [](const Asset& asset) { return asset.frames.size(); });
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t i = next++; i < assets.size(); i = next++) UpdateOrReport(assets[i]);
        };
        // Declared after `next` and `work`, the threads are joined before those are destroyed and
        // before UpdateAll returns.
        std::vector<std::jthread> threads;
        threads.reserve(options_.threads);
        for (int i = 0; i < options_.threads; ++i) threads.emplace_back(work);
    }

    // An exception that left a thread would end the whole process.
    void UpdateOrReport(const Asset& asset) {
        try {
            Update(asset);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex_);
            report_.errors.push_back(
                Format("%s:%d: %s: %s", asset.manifest, asset.line, asset.output, error.what()));
        }
    }

    void Update(const Asset& asset) {
        const std::string recipe = RecipeDigest(asset);
        // Stamps the recipe again with the inputs that the receipt lists, as they are now, so a
        // match means that neither has changed. `force` refuses the receipts of the ledger and of
        // the cache alike.
        const auto isCurrent = [&](const Receipt& receipt) {
            return !options_.force && receipt.stamp == Stamp(recipe, receipt.inputs);
        };
        const auto old = before_.find(asset.output);
        if (old != before_.end() && isCurrent(old->second.receipt) && SizeOf(asset) == old->second.size) {
            return Record(asset, old->second, report_.upToDate);
        }
        // The shelf stays locked until Update returns, so another baker with the same recipe waits
        // and can then find the stored result.
        const CacheShelf shelf(options_.cacheFolder, recipe);
        const std::optional<BakedFile> cached = shelf.Find(isCurrent);
        const BakedFile& file = cached ? *cached : Generate(asset, recipe);
        if (!cached) shelf.Store(file);
        Install(asset, file);
        Record(asset, {file.content.size(), file.receipt}, cached ? report_.fromCache : report_.baked);
    }

    BakedFile Generate(const Asset& asset, const std::string& recipe) {
        const auto start = std::chrono::steady_clock::now();
        Inputs inputs;
        const Bytes bytes = Generator::Named(asset.generator).make(Recipe(asset, sources_, inputs));
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        // Taken after the clock is read, so that waiting for other threads does not count as
        // baking time.
        const std::lock_guard lock(mutex_);
        if (options_.onBaked) options_.onBaked(asset.output, bytes.size(), time.count());
        // The inputs are gathered while the generator runs, so the stamp can be computed only
        // afterwards.
        return {{Stamp(recipe, inputs), inputs}, std::string(AsText(bytes))};
    }

    // Should the run be cut short, the ledger on disk must not vouch for the file that is about to change.
    void Install(const Asset& asset, const BakedFile& file) {
        // The first thread to get here writes the paths without sizes or receipts while the others
        // wait. The next run then accepts none of those files as current, but still knows which to
        // remove once they are undeclared.
        std::call_once(ledgerVoided_, [this] {
            std::string outputs;
            for (const auto& [output, entry] : before_) outputs += output + '\n';
            WriteDiskFile(DataPath(LedgerName), outputs);
        });
        WriteDiskFile(DataPath(asset.output), file.content);
    }

    void Record(const Asset& asset, const LedgerEntry& entry, int& count) {
        const std::lock_guard lock(mutex_);
        ledger_[asset.output] = entry;
        ++count;
    }

    std::string CodeDigest(std::string_view sourceFile) const {
        const auto found = options_.code.find(sourceFile);
        return found == options_.code.end() ? "" : found->second;
    }

    // Covers what is known before baking. `asset.line` is left out, so moving a declaration within
    // its manifest does not by itself change the digest. The blank line before each frame shows
    // which frame a variable belongs to.
    std::string RecipeDigest(const Asset& asset) const {
        std::string text = Format("%s %s %s %s %s\n", LIBRSVG_VERSION, asset.generator, asset.output,
                                  asset.manifest, CodeDigest(Generator::Named(asset.generator).sourceFile));
        text += VariablesText(asset.variables);
        for (const Variables& frame : asset.frames) text += '\n' + VariablesText(frame);
        return Digest(text);
    }

    // An input that cannot be found adds its name alone, so the stamp changes when the file
    // appears or vanishes.
    std::string Stamp(std::string text, const Inputs& inputs) {
        for (const std::string& input : inputs) {
            text += '\n' + input;
            if (input.starts_with('@')) {
                text += CodeDigest(input.substr(1));
            } else if (const SourceFile* file = sources_.Find(input)) {
                text += file->digest;
            }
        }
        return Digest(text);
    }

    const BakeOptions& options_;
    SourceTree sources_;
    const Ledger before_;
    std::once_flag ledgerVoided_;
    std::mutex mutex_;  // Guards what follows.
    Ledger ledger_;
    BakeReport report_;
};

}  // namespace

BakeReport Bake(const BakeOptions& options) { return Bakery(options).Run(); }

}  // namespace vanteris::bake
