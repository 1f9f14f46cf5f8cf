/*
 * Runs a sorting pass move by move and checks both the moves and the board they leave. The pass
 * works on its own board: Next() applies one move to it and returns that move, until it returns
 * nothing. The examples fix the exact slots and order of the moves, while the random boards check
 * that a pass ends and that replaying its moves gives the pass's own board.
 */
#include "board/rules/sorting_pass.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/random_boards.h"

namespace pelora {
namespace {

constexpr Cell kStart{1, 2};

/// "1,2>0,2 03 14" says that slots 0 and 1 of cell 1,2 went to slots 3 and 4 of cell 0,2.
std::string Describe(const SliceMove& move) {
    // An empty move is still a move: the pass goes on after it, so the examples list it as "wait".
    if (move.empty()) return "wait";
    const SliceTransfer& first = move.front();
    std::string text = fmt::format("{},{}>{},{}", first.from.x, first.from.y, first.to.x, first.to.y);
    for (const SliceTransfer& slice : move) text += fmt::format(" {}{}", slice.fromSlot, slice.toSlot);
    return text;
}

// One pass: the board before it, its moves in the notation of Describe, and the board after it.
struct Example {
    const char* story;
    const char* before;
    std::vector<std::string> moves;
    const char* after;
};

// In the ferry example the centre starts as PBBB-- and takes two pinks into slots 5 and 4. It
// passes on those in slots 0 and 4 but keeps the one in slot 5, so that it still holds pink when
// the neighbour's last pink arrives. That one lands in slot 0, and then both leave. The target
// ends with 1 + 2 + 2 = 5 slices.
TEST(SortingPassTest, MovesSlicesSlotForSlot) {
    const Example examples[] = {
        {"A single-coloured neighbour collects its colour",
         "0,2=PP---- 1,2=PPP---",
         {"1,2>0,2 02 13 24"},
         "0,2=PPPPP- 1,2=------"},
        {"A target takes only what fits",
         "0,2=PPP--- 1,2=PPPPB-",
         {"1,2>0,2 03 14 25", "wait"},
         "0,2=PPPPPP 1,2=---PB-"},
        {"A target is completed and the other colour stays",
         "0,2=PPP--- 1,2=PPPB--",
         {"1,2>0,2 03 14 25", "wait"},
         "0,2=PPPPPP 1,2=---B--"},
        {"A full centre hands its slices out", "0,2=P----- 1,2=PPBBMM", {"1,2>0,2 01 12"}, "0,2=PPP--- 1,2=--BBMM"},
        {"The centre keeps one slice while it ferries the others across",
         "0,2=P----- 1,2=PBBB-- 2,2=PPPM--",
         {"2,2>1,2 05 14", "1,2>0,2 01 42", "2,2>1,2 20", "1,2>0,2 03 54"},
         "0,2=PPPPP- 1,2=-BBB-- 2,2=---M--"},
        {"The fuller of two neighbours is the target",
         "0,2=P----- 1,2=P----- 2,2=PPP---",
         {"0,2>1,2 01", "1,2>2,2 03 14"},
         "0,2=------ 1,2=------ 2,2=PPPPP-"},
        {"Of two equal neighbours the first is the target",
         "1,1=PP---- 1,2=P----- 1,3=PP----",
         {"1,1>1,2 01 12", "1,2>1,3 02 13 24"},
         "1,1=------ 1,2=------ 1,3=PPPPP-"},
        {"The neighbour with fewer colours goes first",
         "0,2=PBG--- 1,2=PPPPP- 2,2=PB----",
         {"2,2>1,2 05"},
         "0,2=PBG--- 1,2=PPPPPP 2,2=-B----"},
        {"The more plentiful colour goes first",
         "0,2=PBM--- 1,2=PBBBB-",
         {"0,2>1,2 15", "1,2>0,2 01"},
         "0,2=PPM--- 1,2=-BBBBB"},
        {"A completed neighbour holds the last slice back until the cap ends the turn",
         "0,2=PPPP-- 1,2=PBBBB- 2,2=PPPPP-",
         {"0,2>1,2 05", "1,2>2,2 05", "wait", "wait", "wait", "wait", "wait", "wait", "wait", "1,2>0,2 50"},
         "0,2=PPPP-- 1,2=-BBBB- 2,2=PPPPPP"},
        {"Done, unrelated and diagonal dishes take no part",
         "0,2=PPPPPP 1,2=P----- 2,2=B----- 2,3=P-----",
         {},
         "0,2=PPPPPP 1,2=P----- 2,2=B----- 2,3=P-----"},
        {"A pair elsewhere on the board is sorted too",
         "1,2=P----- 3,0=GB---- 3,1=G-----",
         {"3,0>3,1 01"},
         "1,2=P----- 3,0=-B---- 3,1=GG----"},
        {"Nothing moves without a dish to start from", "3,0=GB---- 3,1=G-----", {}, "3,0=GB---- 3,1=G-----"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.story);
        // Each pass starts at cell 1,2. The last example has no dish there, so the pair at 3,0 and
        // 3,1 stays unsorted, although the example before it sorts such a pair.
        SortingPass pass(BoardState::Parse(example.before).value(), kStart);
        std::vector<std::string> moves;
        while (const auto move = pass.Next()) moves.push_back(Describe(*move));
        // Exact text is compared, so a change in the order of slices within one move fails as
        // well.
        EXPECT_EQ(moves, example.moves);
        EXPECT_EQ(pass.Board().ToString(), example.after);
    }
}

TEST(SortingPassTest, EveryPassEndsAndItsMovesAccountForEverySlice) {
    constexpr int kFarTooManyMoves = 5000;
    const RandomBelow random = SeededRandom(1);
    for (int round = 0; round < 400; ++round) {
        const BoardState before = RandomBoard(random);
        SCOPED_TRACE(before.ToString());
        BoardState shown = before;
        SortingPass pass(before, kStart);
        for (int moves = 0; const auto move = pass.Next(); ++moves) {
            // Stops a pass that would never end, which would otherwise hang the test.
            ASSERT_LT(moves, kFarTooManyMoves);
            for (const SliceTransfer& slice : *move) {
                // The distance along x and y together must be 1, so a slice only goes to a cell
                // that shares a side with its own.
                ASSERT_EQ(std::abs(slice.from.x - slice.to.x) + std::abs(slice.from.y - slice.to.y), 1);
                ASSERT_TRUE(Replay(shown, slice));
            }
            // Compared after each move and not just at the end, so the pass may not change its
            // board ahead of the move it returns.
            ASSERT_EQ(shown, pass.Board());
        }
    }
}

}  // namespace
}  // namespace pelora
