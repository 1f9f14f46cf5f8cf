#!/usr/bin/env python3
"""The kill check: what it takes as kept together and as progress, also after another device's play, its ledger of
granted boosters, how its player goes on and reads a grant, that a kill armed for a write that never comes ends the life
all the same, that the end of the content begins the profile again, that the other device plays on from where the first
left the account, and its player on a start that brings back a full board, who must decide there as in play, on a game
that is right."""

import argparse
import random
import shutil
import sys
import tempfile
import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
check = {"__name__": "kill_check", "__file__": str(ROOT / "tools/kill-check")}
exec((ROOT / "tools/kill-check").read_text().replace("\nsys.exit(main())\n", "\n"), check)

# 23 dishes and a pair in the tray, which fits nowhere: the next start shows the full board's popup.
FULL_BOARD = [
    "settle", "set stat TutorialComplete 1", "start",
    "set board 1,0=BBB--- 2,0=GGG--- 3,0=UUU--- 0,1=GGG--- 1,1=UUU--- 2,1=YYY--- 3,1=MMM--- 0,2=YYY--- 1,2=MMM--- "
    "2,2=PPP--- 3,2=BBB--- 0,3=PPP--- 1,3=BBB--- 2,3=GGG--- 3,3=UUU--- 0,4=GGG--- 1,4=UUU--- 2,4=YYY--- 3,4=MMM--- "
    "0,5=YYY--- 1,5=MMM--- 2,5=PPP--- 3,5=BBB---",
    "set tray 0 horizontal MM---- PP----", "set tray 1 empty", "set tray 2 empty", "settle"]


class FullBoardPlayer(check["Player"]):
    """Its one life before the start that is checked sets up the full board, with or without the coins of a revive."""

    def __init__(self, coins: int, *arguments):
        super().__init__(*arguments)
        self.coins = coins

    def play_until_ended(self, game, states, end):
        for command in [*FULL_BOARD, f"set coins {self.coins}"]:
            game.run(command)
        # Long enough that the empty board of its own start is no longer at stake.
        states.append(game.look())
        game.run(f"wait {check['SECONDS_AT_RISK'] + 1}")
        states.append(game.look())
        game.quit()


def rest(coins: int, board: dict, hammers: int = 1, *boosters: str, tray: list | None = None,
         seconds: float = 1.0, score: int | None = None) -> dict:
    return {"stats": {"Score": coins - 1000 if score is None else score, "BoosterHammer": hammers}, "coins": coins,
            "stored": {"board": board, "tray": tray or [PIECE] * 3, "boosters": [*boosters]}, "seconds": seconds}


PIECE = {"shape": "single", "dishes": ["YY----"]}


def oracle_faults() -> list[str]:
    """What a start may take up, against the rests of one life: the board before a turn, a Hammer armed from the stock,
    a Glove that a gift gave waiting for its target, and the board after the turn that paid 5. A pay without its board,
    a board without its pay and a spent Hammer without its effect were never kept together."""
    before, after = {"1,2": "PPPP--"}, {"3,5": "MM----"}
    glove = rest(1000, before, 1, "granted BoosterGlove")
    life = [rest(1000, before), rest(1000, before, 0, "BoosterHammer"), glove, rest(1005, after)]
    cases = [(rest(1000, before), True), (rest(1005, after), True), (glove, True),
             (rest(1005, before), False), (rest(1000, after), False), (rest(1000, before, 0), False),
             # The tray of a refill is found whole, or empty before it was stored, never in part.
             (rest(1005, after, tray=[None] * 3), True), (rest(1005, after, tray=[PIECE, None, None]), False)]
    return [f"{found} was {'not ' * kept}taken as kept" for found, kept in cases
            if (check["unseen"](life, found) is None) != kept]


def grant_faults() -> list[str]:
    """A coin pack of 1000 and two Hammers bought at 2 s, in the turn that began at rest at 1 s and paid 5 at 3 s, and
    shown before the end at 4 s: every start has it, with the turn's board and pay or without them. One whose coins a
    pay in its command left unmeasured holds for its Hammers. One that the end cut short may be kept or not."""
    def grant(coins: int, hammers: int, measured: bool = True, shown: float = 2.1) -> dict:
        return {"from": 2.0, "shown": shown, "coins": coins, "stats": {"BoosterHammer": hammers} if hammers else {},
                "measured": measured}
    before, after = {"1,2": "PPPP--"}, {"3,5": "MM----"}
    life = [rest(1000, before), rest(2005, after, 3, seconds=3.0, score=5)]
    pack, unmeasured, cut = [grant(1000, 2)], [grant(1000, 2, measured=False)], [grant(1000, 2, shown=5.0)]
    cases = [("a pack", pack, rest(2000, before, 3, score=0), True),
             ("a pack", pack, rest(2005, after, 3, score=5), True),
             ("a pack", pack, rest(1000, before), False),
             ("a pack", pack, rest(2000, before, 1, score=0), False),
             ("a pack", pack, rest(1005, after, 1, score=5), False),
             ("an unmeasured pack", unmeasured, rest(1990, before, 3, score=0), True),
             ("an unmeasured pack", unmeasured, rest(1000, before), False),
             ("a pack cut short", cut, rest(1000, before), True),
             ("a pack cut short", cut, rest(2000, before, 3, score=0), True),
             ("a pack cut short", cut, rest(2000, before, 1, score=0), False)]
    return [f"after {name}, {found} was {'not ' * kept}taken as kept" for name, grants, found, kept in cases
            if (check["unseen"](life, found, grants, 4.0) is None) != kept]


def place(map_: int, level: int, checkpoint: int, over: int = 0, best: int | None = None) -> dict:
    return {"stats": {"CurrentMapIndex": map_, "Level": level, "LevelCheckPoint": checkpoint, "IsGameOver": over,
                      "PersonalBestLevel": level if best is None else best}, "lastLevel": 17 if map_ == 0 else 21}


def progress_faults() -> list[str]:
    """The account's progress goes on by map, then by level; a new run goes back to the checkpoint, and no further. A
    level at or past the last of its map, reached on it, is that map completed; the level that a map of as many levels
    left as the next began is not."""
    completed, begun = place(0, 17, 13, over=1), place(2, 21, 1, over=1, best=1)
    cases = [(place(0, 5, 5), place(0, 7, 5), True), (place(0, 7, 5), place(0, 5, 5, over=1), True),
             (place(0, 7, 5), place(0, 6, 5), False), (place(0, 9, 9), place(0, 5, 5), False),
             (place(1, 1, 1), place(0, 16, 13), False), (place(0, 16, 13), place(1, 1, 1), True),
             (completed, completed, True), (completed, place(1, 17, 1, over=1), True),
             (completed, place(0, 13, 13), False), (place(1, 17, 1, over=1, best=1), place(1, 1, 1), True),
             (begun, place(2, 1, 1), True), (begun, place(1, 21, 16), False),
             # The level that the map before left stands at the next map's checkpoint: a level-up goes on from there.
             (place(1, 17, 1, over=1, best=1), place(1, 2, 1), True)]
    return [f"from {left['stats']} to {found['stats']} was {'not ' * kept}taken as progress kept"
            for left, found, kept in cases if (check["went_back"](left, found) is None) != kept]


def account(coins: int, hammers: int = 0, map_: int = 0, level: int = 1, checkpoint: int = 1, best: int | None = None,
            score: int = 0, skipits: int = 0, rated: int = 0) -> dict:
    return {"stats": {"CurrentMapIndex": map_, "Level": level, "LevelCheckPoint": checkpoint,
                      "PersonalBestLevel": level if best is None else best, "Score": score, "BoosterHammer": hammers,
                      "Skipits": skipits, "HasRated": rated},
            "coins": coins, "stored": {"board": {}, "tray": [PIECE] * 3, "boosters": []}, "seconds": 1.0,
            "lastLevel": 17 if map_ == 0 else 21}


def elsewhere_faults() -> list[str]:
    """What a start takes up after another device played from the state at its start to the one that it left: each
    fault that two devices on one account showed, and what is sound instead. The counters add up both devices'
    changes, the progress is the further play's whole, and what one action changed comes whole or not at all."""
    level_5, map_1 = dict(level=5, checkpoint=5), dict(map_=1, level=17, checkpoint=1, best=1)
    map_end = dict(level=16, checkpoint=13, score=119)
    cases = [
        # 100 coins spent here, and their update sent; the other earns 100, back to the value that this one knew.
        ("coins spent here, earned there", [account(905)], account(905), account(1005),
         [(account(1005), True), (account(905), False)]),
        # A Hammer bought here, cut before the cloud heard of it, while the other earned 5 coins.
        ("a Hammer bought here", [account(1000), account(600, 1)], account(1000), account(1005),
         [(account(605, 1), True), (account(1005), True), (account(1005, 1), False), (account(600, 1), False)]),
        # The starter pack bought here, cut so, while the other used a Hammer.
        ("the starter pack bought here", [account(1010, 3), account(4010, 5, skipits=3)], account(1010, 3),
         account(1015, 2), [(account(4015, 4, skipits=3), True), (account(1015, 4, skipits=3), False),
                            (account(4015, 5, skipits=3), False)]),
        # Play offline here, after the other's: all of it stays, with the other's.
        ("a Hammer bought offline", [account(600, 1)], account(1000), account(1005),
         [(account(605, 1), True), (account(1005), False)]),
        # A level reached here, whose update was sent; the other completes the map from there, and its checkpoint
        # goes back to the one that this device knew before.
        ("a level here, the map's end there", [account(1000, **level_5)], account(1000, **level_5),
         account(1000, **map_1), [(account(1000, **map_1), True), (account(1000, map_=1, **level_5), False),
                                  (account(1000, **level_5), False)]),
        # The map completed here, cut before the cloud heard of it; the other gives a run up on the map before.
        ("the map's end here, a run lost there", [account(1000, **map_end), account(1000, **map_1, score=134)],
         account(1000, **map_end), account(1000, level=13, checkpoint=13, best=16),
         [(account(1000, **map_1, score=134), True), (account(1000, level=13, checkpoint=13, best=16, score=119), True),
          (account(1000, map_=1, level=13, checkpoint=1, best=1, score=134), False)]),
        # A run that the other gives up where this device left it: the new run at the checkpoint is the later play.
        ("a run lost there", [account(1000, level=7, checkpoint=5)], account(1000, level=7, checkpoint=5),
         account(1000, level=5, checkpoint=5, best=7),
         [(account(1000, level=5, checkpoint=5, best=7), True), (account(1000, level=7, checkpoint=5), False)]),
        # A level reached here that the cloud had yet to hear of, while the other only earned coins.
        ("a level here, unsent", [account(1000, level=2)], account(1000), account(1005),
         [(account(1005, level=2), True), (account(1005), False)]),
        ("a rating there", [account(1000)], account(1000), account(1000, rated=1),
         [(account(1000, rated=1), True), (account(1000), False)])]
    failed = []
    for name, life, began, left, found_kept in cases:
        rests = check["played_elsewhere"](life, {"start": began, "end": left})
        failed += [f"after {name}, {found} was {'not ' * kept}taken as kept" for found, kept in found_kept
                   if (check["unseen"](rests, found) is None) != kept]
    return failed


def noted(state: dict, granted: int, used: int, notes: list[str], armed: str | None = None,
          waiting: list[str] = (), view: str = "IngameView") -> dict:
    return state | {"view": view, "stored": {"boosters": [f"granted {note}" for note in notes] + ["BoosterHammer"]},
                    "grants": {"granted": granted, "used": used, "armed": armed, "waiting": [*waiting]}}


def ledger_faults() -> list[str]:
    """A life that took up a Glove, waiting, and was granted a Brush: each booster granted and not used is noted with
    the run at a rest, and on the board it is armed or waits. A used one keeps its note only until its board is stored.
    The Hammer from the stock is no grant."""
    start = noted({}, 0, 0, ["BoosterGlove"], waiting=["BoosterGlove"])
    cases = [("a Brush granted, armed", noted({}, 1, 0, ["BoosterBrush", "BoosterGlove"], "BoosterBrush",
                                             ["BoosterGlove"]), True, True),
             ("a Brush granted, off the board", noted({}, 1, 0, ["BoosterBrush", "BoosterGlove"], view="MainView"),
              True, True),
             ("a Brush granted and lost", noted({}, 1, 0, ["BoosterGlove"], waiting=["BoosterGlove"]), True, False),
             ("a Brush granted and lost, at work", noted({}, 1, 0, ["BoosterGlove"], waiting=["BoosterGlove"]), False,
              False),
             ("the Glove used, its board not yet stored", noted({}, 0, 1, ["BoosterGlove"]), False, True),
             ("the Glove used, its note left at a rest", noted({}, 0, 1, ["BoosterGlove"]), True, False),
             ("the Glove used", noted({}, 0, 1, []), True, True),
             ("the Glove noted, but gone from the board", noted({}, 0, 0, ["BoosterGlove"]), True, False)]
    failed = []
    for name, state, at_rest, right in cases:
        ledger = check["Ledger"]()
        ledger.read(start, True)
        if (ledger.read(state, at_rest) is None) != right:
            failed.append(f"{name} was {'not ' * right}taken as right by the ledger")
    return failed


def idle_faults() -> list[str]:
    """A booster of the bag that does nothing on an empty board is not tapped again until something else is done."""
    state = {"view": "IngameView", "popups": [], "buttons": ["OverlayNode", "boosterBagBtn", "boosterHammerBtn"],
             "board": {}, "tray": [PIECE] * 3, "stats": {"BoosterHammer": 1, "BoosterPipingBag": 0, "BoosterBrush": 0}}
    player = check["Player"](Path("unused"), "offline", 1, Path(tempfile.mkdtemp(prefix="halfdozen-idle-")), True)
    tap = ["tap boosterHammerBtn", "settle"]
    failed = [] if player.next_commands(state) == tap else ["the bag's booster was not tapped"]
    player.heed(tap, state, state)
    if any(player.next_commands(state)[0] == tap[0] for _ in range(20)):
        failed.append("a tap that did nothing was made again, with nothing done in between")
    player.heed(["play 1"], state, state | {"board": {"1,2": "PP----"}})
    if player.next_commands(state) != tap:
        failed.append("the booster was not tapped again once something else was done")
    shutil.rmtree(player.data.parent)
    return failed


def ad_grant_faults(driver: Path, folder: Path) -> list[str]:
    """The shop's ad gives its gift a frame after it is closed, and at once with Skipits in stock: it is one grant."""
    failed = []
    for skipits in (0, 1):
        data = folder / f"ad {skipits}"
        data.mkdir(parents=True)
        with check["Game"]([driver, "--profile", "offline", "--now", "2026-03-10T09:00:00"], data) as game:
            for command in ["settle", f"set stat Skipits {skipits}", "tap addCoinBtn", "wait 0.3", *check["GRANTS"][2]]:
                game.run(command)
            if [grant["coins"] for grant in game.grants] != [100]:
                failed.append(f"with {skipits} Skipits, the ad's grants were {game.grants}")
    return failed


class AtWrite(random.Random):
    """Takes the first way and the top of each range: a kill at the last write that may be asked for."""

    def random(self) -> float:
        return 0.0

    def randint(self, low: int, high: int) -> int:
        return high


class StillPlayer(check["Player"]):
    """Only waits on the board, which writes nothing."""

    def next_commands(self, state):
        return ["wait 0.5"]


def pending_kill_faults(driver: Path, folder: Path) -> list[str]:
    """A start makes fewer writes than a kill may be armed for, and a wait on the board none: each life ends as a kill
    once its command has settled, and the next start takes up what was kept."""
    games = []

    class Watched(check["Game"]):
        def __init__(self, *arguments, **options):
            super().__init__(*arguments, **options)
            games.append(self)
    check["Game"], plain = Watched, check["Game"]
    failed = []
    for name, player, life, ending in [("a start", check["Player"], lambda player: player.die_starting(),
                                        "kills while starting"),
                                       ("a wait on the board", StillPlayer, lambda player: player.live("kill"),
                                        "kills at a write")]:
        player = player(driver, "offline", 1, folder / name, True)
        player.random = AtWrite()
        thread = threading.Thread(target=life, args=[player])
        thread.start()
        thread.join(60)
        if thread.is_alive():
            failed.append(f"a kill armed in {name} for a write that never came held the life up for ever")
            for game in games:
                game.process.kill()
            thread.join()
            continue
        if player.counts[ending] != 1:
            failed.append(f"a kill armed in {name} ended no life: {dict(player.counts)}")
        try:
            player.live(end=None)
        except check["Fault"] as fault:
            failed.append(f"after a kill armed in {name}: {fault}")
    check["Game"] = plain
    return failed


class Forgetful(check["Game"]):
    """Shows each stored run without its granted boosters, as a start that lost them would take it up."""

    def ask(self, command: str) -> dict:
        answer = super().ask(command)
        if command == "state":
            answer["stored"]["boosters"] = [note for note in answer["stored"]["boosters"]
                                            if not note.startswith("granted ")]
        return answer


class WaitingGrantPlayer(check["Player"]):
    """Its one life grants a Hammer on an empty board, where it waits, and is killed right after the write that notes
    it, or once it has been seen waiting."""

    def __init__(self, at_write: bool, *arguments):
        super().__init__(*arguments)
        self.at_write = at_write

    def play_until_ended(self, game, states, end):
        for command in ["set board", "settle"]:
            game.run(command)
        states.append(game.look())
        try:
            if self.at_write:
                game.kill_after_writes(1)
            if "waits" not in game.run("booster Hammer"):
                raise check["Fault"]("the Hammer did not wait on the empty board")
            game.run("settle")
            states.append(game.look())
            game.kill()
        except check["Killed"]:
            pass


def waiting_grant_faults(driver: Path, folder: Path) -> list[str]:
    """A granted booster that waits survives a kill, noted with the run, and the next start takes it up. A start that
    lost it is a finding, though the life kept the same run without it at a rest before the grant."""
    games = []

    class Watched(check["Game"]):
        def __init__(self, *arguments, **options):
            super().__init__(*arguments, **options)
            games.append(self)
    failed = []
    for name, at_write, starts, lost in [("seen waiting", False, Watched, False),
                                         ("at its write", True, Watched, False),
                                         ("seen waiting and lost", False, Forgetful, True)]:
        player = WaitingGrantPlayer(at_write, driver, "offline", 1, folder / name, True)
        try:
            player.live("kill")
            games.clear()
            check["Game"], plain = starts, check["Game"]
            try:
                player.live(end=None)
            finally:
                check["Game"] = plain
        except check["Fault"] as fault:
            if not lost or "granted boosters where the last life left 1" not in str(fault):
                failed.append(f"a Hammer granted and killed {name}: {fault}")
            continue
        if lost:
            failed.append(f"a Hammer granted and killed {name} was not missed")
        elif games[0].ledger.taken_up != 1:
            # The first game is the start's; another lives the last life again.
            failed.append(f"a Hammer granted and killed {name} was not taken up: {games[0].last_state['stored']}")
    return failed


class QuietPlayer(check["Player"]):
    """Plays a few moves, and quits once the cloud has heard of them."""

    def play_until_ended(self, game, states, end):
        for command in ["play 3", "wait 3"]:
            game.run(command)
        states.append(game.look())
        game.quit()


def other_device_faults(driver: Path, folder: Path) -> list[str]:
    """The other device is made as a player's second phone is: it begins where the first left the account at a quit,
    plays on it, and gives the cloud back; the first device's next start takes up the play of both."""
    failed = []
    for seed in (1, 2):
        player = QuietPlayer(driver, "connected", 1, folder / f"other device {seed}", True)
        player.live("quit")
        left = player.recent[-1]
        player.elsewhere = player.other.take_turn(player.data, player.now, random.Random(seed))
        began, played = player.elsewhere["start"], check["told"](player.elsewhere)
        if not (player.data / "backend.db").exists() or [*player.other.data.glob("backend.db*")]:
            failed.append(f"the other device of seed {seed} did not give the cloud back")
        if [began["coins"], standing := check["standing"](began)] != [left["coins"], check["standing"](left)]:
            failed.append(f"the other device of seed {seed} began at {began['coins']} coins and {standing}, where the "
                          f"first left {left['coins']} and {check['standing'](left)}")
        if played.endswith("nothing"):
            failed.append(f"the other device of seed {seed} played nothing")
        try:
            player.live(end=None)
        except check["Fault"] as fault:
            failed.append(f"after the other device of seed {seed}: {fault}")
    return failed


class ContentEndPlayer(check["Player"]):
    """Its first life completes the last map, and then plays on as the kill check's player does."""

    def play_until_ended(self, game, states, end):
        if not self.counts["quits"]:
            for command in ["set stat CurrentMapIndex 4", "set stat Level 25", "set stat MaxScore 190",
                            "set stat PersonalBestLevel 25", "set stat LevelCheckPoint 21", "set stat Score 189",
                            *check["MAP_END"][-4:], "settle"]:
                game.run(command)
            states.append(game.look())
        super().play_until_ended(game, states, end)


def content_end_faults(driver: Path, folder: Path) -> list[str]:
    """Past the last map the life ends, the next start is checked there, and the profile begins again on a fresh data
    folder, where its lives go on."""
    player = ContentEndPlayer(driver, "offline", 1, folder / "content end", True)
    try:
        for end in ("quit", "kill", None):
            player.live(end)
    except check["Fault"] as fault:
        return [f"at the end of the content: {fault}"]
    if player.counts["ends of the content"] != 1 or player.counts["kills in play"] != 1:
        return [f"the end of the content did not begin the profile again once: {dict(player.counts)}"]
    if player.progress_left["stats"]["CurrentMapIndex"] != 0:
        return [f"the profile began again on map {player.progress_left['stats']['CurrentMapIndex']}"]
    return []


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", type=Path, required=True)
    driver = parser.parse_args().driver.resolve()
    folder = Path(tempfile.mkdtemp(prefix="halfdozen-full-board-"))
    failed = [*oracle_faults(), *grant_faults(), *progress_faults(), *elsewhere_faults(), *ledger_faults(),
              *idle_faults(),
              *ad_grant_faults(driver, folder), *pending_kill_faults(driver, folder),
              *waiting_grant_faults(driver, folder), *content_end_faults(driver, folder),
              *other_device_faults(driver, folder)]
    # With the coins to pay, the first seed's player revives for them; without, for an ad; the second's gives up.
    for coins, seed, wanted in [(800, 1, "revived for coins"), (800, 2, "gave the run up"),
                                (100, 1, "revived for an ad"), (100, 2, "gave the run up")]:
        player = FullBoardPlayer(coins, driver, "offline", seed, folder / f"{coins} {seed}", True)
        try:
            player.live("quit")
            with check["Game"](player.next_launch(), player.data) as game:
                on_board = player.resume(game)
        except check["Fault"] as fault:
            failed.append(f"with {coins} coins and seed {seed}: {fault}")
            continue
        # A revive clears a few dishes; a run given up starts again on an empty board.
        revives = (player.counts["revives for coins"], player.counts["revives for ads"])
        decision = {((1, 0), False): "revived for coins", ((0, 1), False): "revived for an ad",
                    ((0, 0), True): "gave the run up"}.get((revives, on_board["board"] == {}), "did neither")
        if decision != wanted:
            failed.append(f"with {coins} coins and seed {seed}, the player {decision}")
    if failed:
        print("\n".join(failed), file=sys.stderr)
    if not failed:
        shutil.rmtree(folder)
    return 1 if failed else 0


sys.exit(main())
