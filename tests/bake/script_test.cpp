/*
 * Checks the script language at three levels: single expressions through Substitute, whole
 * templates through Expand, and manifests through ReadManifest. Expand needs the workshop's
 * folders because includes are looked up among the assets, while the other two work on text in
 * memory. Faults arrive as BakeError, whose text must begin with the right file and line.
 */
#include "bake/script/expression.h"
#include "bake/workshop.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

class Script : public Workshop {
protected:
    // Each call overwrites the same page, and the manifest's n = 3 is what templates see as {n}.
    std::string Expand(std::string_view text) {
        Source("art/page.txt", text);
        return std::string(AsText(Make("text OUT\n source = art/page.txt\n template = yes\n n = 3")));
    }
};

TEST_F(Script, ComputesExpressions) {
    const Scope scope{.variables = {{"n", "3"}, {"pairs", "1 2, 3 4"}}};
    // A remainder takes the sign of the divisor, so -1 % 3 is 2. Branches not taken are not
    // evaluated, which is why unset and 1 / 0 do no harm. A comma separates items and a space the
    // parts of one, so pairs[1][0] is 3. The arguments of rand must stay apart: 1, 23 and 12, 3
    // would be the same if run together.
    for (const auto& [text, expected] : Cases{
             {"{1 + 2 * 3 - 8 / 4 / 2} {-(n - 4)} {-1 % n} {1 / n}", "6 1 2 0.33333"},
             {"{n > 2 && n <= 3} {!n || n != 3} {'a' == 'b'} {n == 3.0}", "1 0 0 1"},
             {"{n < 2 ? pairs[n] : n == 3 ? 'x' : unset} {0 && 1 / 0}", "x 0"},
             {"{pairs[1][0]} {['a, b', 'c'][0]} {len('2..5 9')} {len('1..0')}", "3 a, b 5 0"},
             {"{sin(30)} {cos(270)} {polar(10, 90)} {ramp(3, 2, 6)} {pad(n, 2)}", "0.5 0 10, 0 0.25 03"},
             {"{mix('#000', '#ff8040', .5)} {mix(2, 4, .25)} {hsl(-240, 100, 50)}", "#804020 2.5 #00ff00"},
             {"{rand(1, 2) == rand(1, 2)} {rand(1, 23) == rand(12, 3)}", "1 0"},
             {".a { fill: red }", ".a { fill: red }"},
         }) {
        EXPECT_EQ(Substitute(text, scope).Text(), expected);
    }
    for (const char* faulty : {"{m}", "{1 +}", "{(1}", "{1 2}", "{1/0}", "{pairs[2]}", "{pairs * 2}",
                               "{sin(1, 2)}", "{nosuch(1)}", "{'open}", "{1"}) {
        EXPECT_THROW(Substitute(faulty, scope), BakeError) << faulty;
    }
}

TEST_F(Script, ExpandsTemplates) {
    Source("lib/a.svg", R"(<svg a="b"><include file="b.svg"/>A</svg>)");
    Source("lib/b.svg", R"(<let shared="7"/>B)");
    // A name set inside a loop ends with it, so the last {n} is 3 again, but one set in an
    // included file stays. Content handed to a macro sees the caller's names: <M n="5"> makes m
    // 10, yet the {n} inside it prints 3.
    for (const auto& [text, expected] : Cases{
             {R"(<for i="1..{n - 1}" j="a b">{i}{j} </for>)", "1a 1b 2a 2b "},
             {R"(<for x,y="1 2, 3 4"><let n="{x * y}"/>{n} </for>{n})", "2 12 3"},
             {R"(<if test="n>3">a<else/>b</if><if test="{n}">c<else>d</else></if>)", "bc"},
             {R"(<!-- {unset} <for> --><g x="{2<n}"/>)", R"(<g x="1"/>)"},
             {R"(<include file="/lib/a.svg"/>{shared})", "BA7"},
             {R"(<macro name="M" n="1" m="{n * 2}">{m}(<content/>)</macro><M/><M n="5">{n}<M m="0"/></M>)",
              "2()10(30())"},
         }) {
        EXPECT_EQ(Expand(text), expected);
    }
}

TEST_F(Script, NamesTheFileAndLineOfAFault) {
    Source("art/part.svg", "<svg>\n\n{lost}</svg>");
    for (const auto& [text, expected] : Cases{
             {"\n<include file='part.svg'/>", "art/part.svg:3: \"lost\" is not set in {lost}"},
             {"\n<for i='1'>\n<if test='1'>\n</for>", "art/page.txt:3: <if> is never closed"},
             {"<macro name='M'/>\n<M r='1'/>", "art/page.txt:2: <M> has no parameter r"},
             {"<include file='page.txt'/>", "art/page.txt:1: macros or includes go round in a circle"},
             {"é\n\n☥", "art/page.txt:3: a character is not in Windows-1252"},
         }) {
        EXPECT_EQ(FaultOf([&, text = text] { Expand(text); }), expected);
    }
    EXPECT_EQ(Expand("é€\r\n§"), "\xE9\x80\r\n\xA7");
}

TEST_F(Script, UnrollsFamiliesAndFrames) {
    const std::vector<Asset> assets = ReadManifest({"m.bake", R"(base = 10
sprite RACE\EP{n}.SPR for n,hue in 1 #f00,
        2 #0f0
    # A comment.
    size = {base + n}
    draw a.svg#{part} for part in x y hot="1 {size}"
    draw b.svg frames={n * 2} hot={t * 100}
)"});
    ASSERT_EQ(assets.size(), 2U);
    EXPECT_EQ(assets[1].output, "RACE/EP2.SPR");
    EXPECT_EQ(assets[1].variables.at("hue").Text(), "#0f0");
    std::string frames;
    // The index runs on from one draw line to the next. For the second line t is the frame over
    // the count, 0, 1/4, 2/4 and 3/4, so hot stops at 75 and never reaches 100.
    for (const Variables& frame : assets[1].frames) {
        frames +=
            Format("%s %s %s; ", frame.at("index").Text(), frame.at("draw").Text(), frame.at("hot").Text());
    }
    EXPECT_EQ(frames, "0 a.svg#x 1 12; 1 a.svg#y 1 12; 2 b.svg 0; 3 b.svg 25; 4 b.svg 50; 5 b.svg 75; ");

    // Each text has its fault on the second line, to match the one prefix expected below.
    for (const char* faulty :
         {"\ntext ../OUT", "\ntext", "\ntext A for n", "text A\n source a", "text A\n n = {m}"}) {
        EXPECT_TRUE(FaultOf([&] { ReadManifest({"m.bake", faulty}); }).starts_with("m.bake:2: ")) << faulty;
    }
}

}  // namespace
}  // namespace vanteris::bake
