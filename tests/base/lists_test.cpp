/*
 * Pins down the order, numbering and lifetime rules of the base containers. RecordList keeps
 * records in the order of insertion and finds them by number, Handle follows one record until it
 * goes, Ident is a set of numbers, and ListeTri sorts entries by three keys. Positions count from
 * 1, and a failed search gives a null pointer or -1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/id_set.h"
#include "base/record_list.h"
#include "base/sort_list.h"

namespace vanteris {
namespace {

struct Record : Watched {
    Record(int number, int content = 0) : iIdent(number), value(content) {}
    int iIdent;
    int value;
};

template <class List>
std::vector<int> Numbers(const List& list) {
    std::vector<int> numbers;
    numbers.reserve(list.size());
    for (const auto& record : list) numbers.push_back(record.iIdent);
    return numbers;
}

TEST(RecordList, NumbersNewRecordsAndOverwritesUsedNumbersInPlace) {
    RecordList<Record> list;
    EXPECT_EQ(list.Add({-1}).iIdent, 1);
    const Record* ninth = &list.Add({9});
    list.Add({3});
    // The number -1 asks for a new one, which is one above the highest in use, here 9, and not
    // above the last added, 3.
    EXPECT_EQ(list.Add({-1}).iIdent, 10);
    EXPECT_EQ(&list.Add({9, 42}), ninth);
    EXPECT_EQ(ninth->value, 42);
    EXPECT_EQ(Numbers(list), (std::vector{1, 9, 3, 10}));
    EXPECT_EQ(list.At(2), ninth);
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(list.At(5), nullptr);

    list.Add({INT_MAX});
    // Nothing lies above INT_MAX, so the lowest free number is taken instead: 1 is used and 2 is
    // not.
    EXPECT_EQ(list.Add({-1}).iIdent, 2);
}

TEST(RecordList, AWalkVisitsWhatItAppends) {
    RecordList<Record> list;
    list.Add({1});
    int visits = 0;
    for (const Record& record : list) {
        // The list grows during its own walk, so the end must not be fixed at the start, and
        // record must stay valid after Add.
        if (record.iIdent < 100) list.Add({-1});
        EXPECT_EQ(record.iIdent, ++visits);
    }
    EXPECT_EQ(visits, 100);
}

TEST(Handle, FollowsTheRecordNotItsContent) {
    RecordList<Record> list;
    const Handle<Record> first = &list.Add({1});
    const Handle<Record> second = &list.Add({2});
    RecordList<Record> copy = list;

    list.Add({1, 7});
    list.Remove(2);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(second.get(), nullptr);

    list = copy;
    // The copy also holds a number 1, but it is another record, so the handle lets go instead of
    // moving over.
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(Numbers(list), (std::vector{1, 2}));
}

TEST(Ident, IsWalkedAsInsertedAndIndexedAscending) {
    Ident set{5, 2, 9, 2};
    EXPECT_EQ(std::vector(set.begin(), set.end()), (std::vector{5, 2, 9}));
    // The set was inserted as 5, 2, 9, yet positions follow 2, 5, 9, and those on either side give
    // -1.
    for (auto [position, id] : {std::pair{0, -1}, {1, 2}, {2, 5}, {3, 9}, {4, -1}}) {
        EXPECT_EQ(ifnRechIdent_Pos(position, set), id);
    }
    fnSupprimeIdent(set, 5);
    EXPECT_EQ(ifnRechIdent_Nr(5, set), -1);
    EXPECT_EQ(set, (Ident{2, 9}));
}

TEST(ListeTri, OrdersByKeysAndPlacesTiesByTheOldestEntry) {
    struct Case {
        const char* what;
        std::vector<Tri> entries;
        std::vector<int> ascending;
    };
    // Each entry is a number followed by its keys. In the first case 2 and 4 agree on 1 and 2, so
    // the third key decides, 0 before 3.
    const std::vector<Case> cases = {
        {"three keys", {{1, 1, 5, 0}, {2, 1, 2, 0}, {3, 0, 9, 9}, {4, 1, 2, 3}}, {3, 2, 4, 1}},
        {"a tie goes below its equals", {{1, 4}, {2, 4}, {3, 4}}, {3, 2, 1}},
        {"also above the oldest entry", {{1, 0}, {2, 4}, {3, 4}, {4, 4}}, {1, 4, 3, 2}},
        {"but above them when the last key is walked upward",
         {{1, 4, 0, 0}, {2, 4, 0, 7}, {3, 4, 0, 7}},
         {1, 2, 3}},
        {"a used number moves", {{1, 1}, {2, 2}, {1, 3}}, {2, 1}},
    };
    for (const Case& test : cases) {
        ListeTri list;
        for (const Tri& entry : test.entries) list.Add(entry);
        EXPECT_EQ(Numbers(list.InOrder(OrdreTri::Croissant)), test.ascending) << test.what;
        EXPECT_EQ(ifnRechTri_Pos(1, list, OrdreTri::Decroissant), test.ascending.back()) << test.what;
    }
}

TEST(ListeTri, FindsAPositionByKeys) {
    ListeTri list;
    fnAjouteTri(list, 3, 0, 0, 10);
    fnAjouteTri(list, 1, 2, 0, 20);
    // The entry was added second but has the lower first key, so its position is 2 as inserted and
    // 1 when ascending. All three keys must match.
    EXPECT_EQ(ifnRechTri_Data(1, 2, 0, list, OrdreTri::Insertion), 2);
    EXPECT_EQ(ifnRechTri_Data(1, 2, 0, list, OrdreTri::Croissant), 1);
    EXPECT_EQ(ifnRechTri_Data(1, 2, 1, list, OrdreTri::Croissant), -1);
}

}  // namespace
}  // namespace vanteris
