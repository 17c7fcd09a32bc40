/*
 * Bakes a small source tree in a workshop and checks which outputs are baked, fetched from the
 * cache, left alone, removed or failed. The fixture declares three outputs: the texts OUT/A1 and
 * OUT/A2, and the sprite B. A run works on the data and cache that earlier runs in the same test
 * left, so the order of steps matters, and its five counts are compared as one string.
 */
#include <filesystem>
#include <future>

#include "bake/drawing.h"
#include "bake/run/cache.h"
#include "bake/workshop.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

const Painter dot("test-dot", [](const Recipe&) { return Picture{Image(1, 1)}; });

class Baking : public Workshop {
protected:
    Baking() {
        options_.threads = 3;
        // The range expands to OUT/A1 from a1.txt and OUT/A2 from a2.txt, both beside the
        // manifest. The include in a2.txt starts with a slash and so is found from the root of the
        // sources.
        Source("a/a.bake", "text out/A{n} for n in 1..2\n template = yes\n source = a{n}.txt");
        Source("a/a1.txt", "one");
        Source("a/a2.txt", "<include file='/shared.txt'/>");
        Source("shared.txt", "two");
        Source("b.bake", "sprite B\n draw @test-dot");
    }

    // Baked, from the cache, up to date, removed, failed.
    std::string Run() const {
        const BakeReport r = Bake(options_);
        return Format("%d %d %d %d %d", r.baked, r.fromCache, r.upToDate, r.removed, r.errors.size());
    }
};

TEST_F(Baking, BakesOnlyWhatChanged) {
    EXPECT_EQ(Run(), "3 0 0 0 0");
    EXPECT_EQ(Run(), "0 0 3 0 0");
    // Only A2 includes this file, so A1 and B stay up to date.
    Source("shared.txt", "deux");
    EXPECT_EQ(Run(), "1 0 2 0 0");
    EXPECT_EQ(Baked("OUT/A2"), "deux");
    // The old content was baked before, so A2 comes from the cache, and so does B, whose output is
    // deleted.
    Source("shared.txt", "two");
    std::filesystem::remove(PathOf("data/B"));
    EXPECT_EQ(Run(), "0 2 1 0 0");
    EXPECT_EQ(Baked("OUT/A2"), "two");
    // An output changed by hand is noticed and restored from the cache.
    WriteDiskFile(PathOf("data/OUT/A1"), "on");
    EXPECT_EQ(Run(), "0 1 2 0 0");
    EXPECT_EQ(Baked("OUT/A1"), "one");

    // New code for a generator makes its own outputs stale: B here, then both texts below.
    options_.code[dot.sourceFile] = "new";
    EXPECT_EQ(Run(), "1 0 2 0 0");
    options_.code[Generator::Named("text").sourceFile] = "new";
    EXPECT_EQ(Run(), "2 0 1 0 0");
    Source("b.bake", "sprite B\n draw @test-dot hot=centre");
    EXPECT_EQ(Run(), "1 0 2 0 0");
    options_.force = true;
    // The pattern matches A1 and A2 despite its backslash and small letter. B is left out and is
    // not even counted as up to date.
    options_.only = {"OUT\\a?"};
    EXPECT_EQ(Run(), "2 0 0 0 0");
}

TEST_F(Baking, RemovesItsStaleFilesUnlessAManifestIsFaulty) {
    Run();
    WriteDiskFile(PathOf("data/foreign"), "kept");
    // A sprite without a name is a fault. What the manifest would have declared is then unknown,
    // so B is not removed as stale.
    Source("b.bake", "sprite");
    EXPECT_EQ(Run(), "0 0 2 0 1");
    // An empty manifest is valid, so B is now truly undeclared and goes. The foreign file was not
    // baked and stays.
    Source("b.bake", "");
    EXPECT_EQ(Run(), "0 0 2 1 0");
    EXPECT_EQ(Baked("B"), "missing");
    EXPECT_EQ(Baked("foreign"), "kept");
}

TEST_F(Baking, AFaultSparesTheOtherFiles) {
    Source("b.bake", "\ntext B\n source = gone.txt");
    // Clashes with OUT/A1, since names that differ only in case are the same output.
    Source("c.bake", "text OUT/a1");
    EXPECT_EQ(Bake(options_).errors,
              (std::vector<std::string>{"b.bake:2: B: cannot read gone.txt",
                                        "c.bake:1: OUT/a1 is already declared at a/a.bake:1"}));
    EXPECT_EQ(Baked("OUT/A1"), "one");
}

TEST_F(Baking, TwoBakersShareTheWork) {
    BakeOptions other = options_;
    // The two bakers have separate outputs but one cache. A sum of 3 means that no output was
    // baked twice.
    other.dataFolder = PathOf("other");
    auto theirs = std::async(std::launch::async, Bake, other);
    const int ours = Bake(options_).baked;
    // get() also waits for the other baker, so its B is complete when it is read below.
    EXPECT_EQ(ours + theirs.get().baked, 3);
    EXPECT_EQ(ReadDiskFile(PathOf("other/B")), Baked("B"));
}

TEST_F(Baking, DoesWithoutADamagedPrunedOrUnwritableCache) {
    const auto runAfresh = [this] {
        // Without outputs nothing can be up to date: everything is either cached or baked.
        std::filesystem::remove_all(PathOf("data"));
        return Run();
    };
    Run();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf("cache"))) {
        // One byte less in each cached file must be enough for it to be rejected and baked again.
        if (entry.is_regular_file()) std::filesystem::resize_file(entry, entry.file_size() - 1);
    }
    EXPECT_EQ(runAfresh(), "3 0 0 0 0");
    PruneCache(PathOf("cache"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("cache")));
    // A folder cannot be created below a regular file, so nothing can be cached here.
    options_.cacheFolder = PathOf("assets/shared.txt/cache");
    EXPECT_EQ(runAfresh(), "3 0 0 0 0");
}

TEST_F(Baking, AGeneratorDependsOnTheCodeThatItReaches) {
    const auto digestWith = [this](const std::string& path, std::string_view code) {
        WriteDiskFile(PathOf(path), code);
        return DigestCode(folder_.Path()).at("tools/bake/generators/a.cpp");
    };
    std::string digest =
        digestWith("tools/bake/generators/a.cpp", "#include \"bake/x.h\"\n#include \"base/b.h\"");
    // Files are added one by one, and `reached` says whether the generator's digest must change.
    // x.cpp counts through its header, and e.h through x.cpp. more_of_x.cpp counts though nothing
    // includes it, but b.cpp, with a generator of its own, does not. Nor does base/b.h, though
    // a.cpp includes it.
    for (const auto& [path, code, reached] : {
             std::tuple{"tools/bake/x.h", "", true},
             {"tools/bake/x.cpp", "#include \"engine/e.h\"", true},
             {"src/engine/e.h", "", true},
             {"tools/bake/more_of_x.cpp", "", true},
             {"tools/bake/b.cpp", "const Generator b;", false},
             {"src/engine/other.cpp", "", false},
             {"src/base/b.h", "", false},
         }) {
        // exchange returns the digest from before this file was written and stores the new one for
        // the next round.
        const std::string before = std::exchange(digest, digestWith(path, code));
        EXPECT_EQ(digest != before, reached) << path;
    }
}

}  // namespace
}  // namespace vanteris::bake
