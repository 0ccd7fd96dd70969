#!/usr/bin/env python3
"""The whole app, headless, with the pointer only, on a fresh data folder and the embedded game service: it boots
into level 1, plays the level 1 and level 2 tutorials, wins levels 1 to 10 tapping holes at their on-screen
rectangles (level 9's coins doubled by a rewarded ad, then the season pass's guide followed: its first free
reward claimed, and the pass bought through the sandbox store on the purchase panel the guide ends on, which
grants its paid reward), pauses level 11 and goes home, starts it
again from home, buys a prop with coins and another with coins bought through the sandbox store, wins levels 11
to 13; started again with a piggy bank one victory short of full, it loses level 14, declines the revive and
retries, loses it again, buys coins in the shop the revive opens and revives it for them, wins it and takes the
piggy bank's payout, wins level 15 and buys the gift that pops at home from the pop-up; then it plays with the
network forced off (the home screen asks for it) and with a game service whose versions list puts this version
under review (the store shows the review offers); a last start on the same data keeps every record.
After each step it checks the records (level, coins, energy, props, the pass's and the piggy bank's). Every
distinct screen is saved as a PNG into SCREENS_DIR.

Usage: test_app_play_through.py ESCAPE CONTENT_DIR SCREENS_DIR"""

import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, buttons, scratch_folder, screens  # noqa: E402
from play_through import (FAILING_MOVES, LEVEL_REWARD, MOVES_AFTER_REVIVE, NO_NETWORK_OK,  # noqa: E402
                          OFFLINE_SETTINGS, PASS_BUY_BUTTON, Player, check, review_service_data, settings_file)
from test_app_game_service import pass_record  # noqa: E402
from test_app_level_records import events, set_values, value  # noqa: E402

PROPS = ("StationPlus", "Rainbow", "UFO")
# The sandbox store's first coin pack.
COIN_PACK = 500
# The first revive of a level for coins.
REVIVE_COINS = 900
# The level whose victory coins a rewarded ad doubles; the season pass opens on the next.
DOUBLED_LEVEL = 9
PASS_FREE_COINS = 50
# The paid reward of the pass's level 0, granted with the purchase.
PASS_PAID_REWARD = {"coins": 150, "props": {"StationPlus": 1}}
# The piggy bank is filled by level 14's victory from this many coins; it pays out its minimum.
PIGGY_BEFORE_LAST_LEVEL, PIGGY_PAYOUT = 1450, 1500


def same_except(before, after, **changes):
    """The records after a step: `before` with the named changes (props as a dict of deltas)."""
    expected = {key: value for key, value in before.items()}
    for key, delta in changes.items():
        if key == "props":
            expected["props"] = {name: before["props"][name] + delta.get(name, 0) for name in PROPS}
        else:
            expected[key] = before[key] + delta
    return after == expected, expected


def expect(before, report, what, **changes):
    matches, expected = same_except(before, report["records"], **changes)
    check(matches, f"{what}: expected records {expected}", report)
    return report["records"]


def buy_prop_with_coins(player, prop):
    player.tap_through(f"Props/{prop}/", "PropBuyUI/Panel/BuyButton")
    return player.wait(lambda r: "PropBuyUI" not in screens(r), f"the {prop} bought")


def buy_coin_pack(player, records, shop):
    """Buys the first coin pack in the open coin shop through the sandbox store and claims it."""
    report = player.buy_in_sandbox(f"{shop}/Item0/Buy")
    records = expect(records, report, "a coin pack bought in the sandbox", coins=COIN_PACK)
    player.receive_rewards()
    return records


def claim_free_pass_reward(player, records):
    """The pass's start opens over home once its level is reached; its panel guides to the first free reward."""
    opening = [("HomeBattlePassTipPreview", "CloseButton"), ("HomeBattlePassTipStart", "StartButton")]
    report = player.wait(lambda r: not player.decline_offers(r) and not player.tap_first_open(r, opening) and
                         buttons(r, "HomeBattlePassPanel", "guideNode"), "the pass's first free reward")
    player.tap_button(report, "HomeBattlePassPanel", "guideNode")
    report = player.wait(lambda r: r["records"]["coins"] != records["coins"], "the free reward's coins")
    records = expect(records, report, "the pass's first free reward claimed", coins=PASS_FREE_COINS)
    player.receive_rewards()
    return expect(records, player.look(), "the pass's reward dialog closed")


def buy_gift_popping_at_home(player, records, data):
    """A gift pops by itself over the home screen and is bought from its own buy button: it pays coins and takes
    nothing."""
    offer, before, report = player.buy_popped_offer(player.popped_at_home)
    check(before == records, f"the {offer} pops over the records left", report)
    after = report["records"]
    gained = {"coins": after["coins"] - before["coins"],
              **{prop: after["props"][prop] - before["props"][prop] for prop in PROPS}}
    check(gained["coins"] > 0 and min(gained.values()) >= 0, f"the {offer} pays coins and takes nothing: {gained}",
          report)
    records = expect(records, report, f"the {offer} bought", coins=gained["coins"],
                     props={prop: gained[prop] for prop in PROPS})
    check(events(data, "Gift_Buy"), f"the {offer}'s purchase reaches the analytics")
    player.receive_rewards()
    return expect(records, player.wait(player.at_home, "home after the gift"), "the gift's rewards received")


def buy_pass(player, records, data):
    """The pass's guide is followed on to its purchase panel, where the pass is bought through the sandbox store:
    the paid reward already reached comes with it."""
    records = expect(records, player.follow_pass_guide(), "the pass's guide followed to its purchase panel")
    report = player.buy_in_sandbox(PASS_BUY_BUTTON)
    records = expect(records, report, "the pass bought", coins=PASS_PAID_REWARD["coins"],
                     props=PASS_PAID_REWARD["props"])
    stored = pass_record(data)
    check(stored["IsBought"] and stored["PaidGotRewards"] == [0], f"the purchase and the paid claim are stored: "
          f"{stored}", report)
    player.receive_rewards()
    player.tap_through("HomeBattlePassPanel/Panel/CloseButton")
    return expect(records, player.wait(player.at_home, "home after the pass"), "the pass's panel closed")


def take_piggy_payout(player, records, data):
    """The filled piggy bank pops at home and is bought: it pays out and starts again empty."""
    check(value(data, "PigBank.gold") == PIGGY_PAYOUT, "the last victory filled the piggy bank")
    report = player.wait(lambda r: not player.decline_offers(r) and buttons(r, "PigBankDialog", "BuyButton"),
                         "the piggy bank popping")
    check(report["records"] == records, "the piggy bank pops over the records left", report)
    report = player.buy_in_sandbox("PigBankDialog/Panel/BuyButton")
    records = expect(records, report, "the piggy bank's payout", coins=PIGGY_PAYOUT)
    check(value(data, "PigBank.gold") == 0, "the piggy bank is empty after its payout", report)
    return expect(records, player.receive_rewards(), "the payout received")


class Session:
    """The app on one data folder over the runs of the play-through, at one window size; the screens met are
    saved across them. The walk names its steps here, numbered in their order."""

    def __init__(self, escape, content, work, shots, size="360x640"):
        self.escape, self.content, self.work, self.shots, self.size = escape, content, work, shots, size
        self.data = work / "data"
        self.log = work / "log"
        self.seen = set()
        self.steps = 0
        self.step = "00 boot"

    def begin_step(self, name):
        self.steps += 1
        self.step = f"{self.steps:02d} {name}"

    def player_for(self, game):
        player = Player(game, self.shots)
        player.seen = self.seen
        return player

    def start(self, **settings):
        """A run with the shipped settings, or with these fields changed."""
        env = {"ESCAPE_SETTINGS": str(settings_file(self.work, self.content, **settings))} if settings else None
        return self.player_for(Game(self.escape, str(self.data), self.log, size=self.size, env=env))


def play_offline(session, records):
    """With the network forced off the home screen asks for it; the game plays on without it."""
    player = session.start(**OFFLINE_SETTINGS)
    report = player.wait(lambda r: "GameCommonMsgUI" in screens(r), "the no-network prompt")
    check(report["records"] == records, "the offline start keeps the records", report)
    player.tap_through(NO_NETWORK_OK)
    player.start_from_home(records["level"])
    records = expect(records, player.leave_level(), "a level left offline", energy=-1)
    check(player.game.quit() == 0, "the offline run quits cleanly")
    return records


def see_review_offers(session, records):
    """A game service whose versions list holds this version turns review mode on: the store's blend row
    takes the review offers."""
    player = session.start(game_service_data=str(review_service_data(session.work, session.content)))
    report = player.wait(player.at_home, "home in review mode")
    check(report["services"]["game_service"]["review_mode"], "the versions list turns review mode on", report)
    check(player.store_shows_review_offers(), "the store shows the review offers in place of the blend row",
          report)
    records = expect(records, player.look(), "review mode")
    check(player.game.quit() == 0, "the review run quits cleanly")
    return records


def fail_level(player, number, records):
    """Plays the level's losing moves; the fail screen opens and no record changes."""
    player.play_moves(number, FAILING_MOVES[number])
    report = player.wait(lambda r: buttons(r, "GameFailUI/Panel/ContinueButton"), f"level {number}'s fail screen")
    return expect(records, report, f"level {number} lost")


def play_through(session):
    """Plays the whole walk of the module's description on the session's data; returns the last records."""
    data_folder = session.data
    session.begin_step("the first levels")
    player = session.start()
    game = player.game

    report = player.boot()
    check(report["level"] == {"number": 1, "state": "Running"}, "a new player boots into level 1", report)
    check(report["hud"]["tutorial"] == {"level": 1, "step": 1}, "level 1 opens its tutorial", report)
    records = report["records"]
    check(records == {"level": 1, "coins": 100, "due_coins": 0, "energy": 5, "props": {p: 1 for p in PROPS}},
          "a new player's records", report)

    # Levels 1 to 3 follow one another from the victory screen; level 2 opens its own tutorial.
    for number in (1, 2, 3):
        before, after = player.play_level(number)
        check(before == records, f"level {number} starts from the records left", report)
        records = expect(before, player.look(), f"level {number} won", level=1, coins=LEVEL_REWARD)
        if number == 1:
            report = player.wait(player.playable, "level 2")
            check(report["hud"]["tutorial"] == {"level": 2, "step": 1}, "level 2 opens its tutorial", report)
    # From level 4 on, the victory screen leads home; levels 4, 6 and 8 guide the player through a prop.
    # Level 9's coins are doubled by a rewarded ad; the season pass then opens and its first free reward
    # is claimed.
    used = {4: "StationPlus", 6: "Rainbow", 8: "UFO"}
    session.begin_step("levels 4 to 9")
    for number in range(4, 11):
        player.start_from_home(number)
        doubled = number == DOUBLED_LEVEL
        player.play_level(number, doubled=doubled)
        props = {used[number]: -1} if number in used else {}
        records = expect(records, player.look(), f"level {number} won", level=1,
                         coins=LEVEL_REWARD * (2 if doubled else 1), props=props)
        if number == DOUBLED_LEVEL:
            session.begin_step("the season pass")
            records = claim_free_pass_reward(player, records)
            records = buy_pass(player, records, data_folder)
            session.begin_step("level 10")

    # Pause level 11 and go home: leaving a level costs one energy and nothing else.
    session.begin_step("level 11 paused")
    report = player.start_from_home(11)
    check(report["records"] == records, "starting a level from home changes no record", report)
    report = player.tap_through("GameUI/Top/SettingButton")
    report = player.wait(lambda r: "GameSettingInGame" in screens(r), "the pause screen")
    player.tap_through("GameSettingInGame/Panel/HomeButton")
    report = player.wait(player.at_home, "home after the pause")
    records = expect(records, report, "leaving level 11 from the pause screen", energy=-1)

    # Start again from home, then buy: the UFO with coins, Rainbow with coins bought in the sandbox.
    session.begin_step("props bought")
    player.start_from_home(11)
    coins = records["coins"]
    report = buy_prop_with_coins(player, "UFO")
    price = coins - report["records"]["coins"]
    check(price > 0, "a prop costs coins", report)
    records = expect(records, report, "the UFO bought with coins", coins=-price, props={"UFO": 1})
    # Rainbow costs more than the coins left: its buy button opens the coin shop.
    player.tap_through("Props/Rainbow/", "PropBuyUI/Panel/BuyButton")
    report = player.wait(lambda r: "GameShopUI" in screens(r), "the coin shop")
    records = buy_coin_pack(player, records, "StoreGoldRoot")
    player.tap_through("GameShopUI/Panel/CloseButton", "PropBuyUI/Panel/BuyButton")
    report = player.wait(lambda r: "PropBuyUI" not in screens(r), "the Rainbow bought")
    price = records["coins"] - report["records"]["coins"]
    check(price > records["coins"] - COIN_PACK, "Rainbow costs more than the coins left before the pack",
          report)
    records = expect(records, report, "Rainbow bought with the coins", coins=-price, props={"Rainbow": 1})

    session.begin_step("levels 11 to 13")
    player.play_level(11)
    records = expect(records, player.look(), "level 11 won", level=1, coins=LEVEL_REWARD)
    for number in (12, 13):
        player.start_from_home(number)
        player.play_level(number)
        records = expect(records, player.look(), f"level {number} won", level=1, coins=LEVEL_REWARD)
    player.wait(player.at_home, "home after level 13")
    check(game.quit() == 0, "the app quits cleanly before the piggy bank is topped up")

    # A player whose piggy bank the next victory fills.
    session.begin_step("level 14 lost, retried and revived")
    set_values(data_folder, {"PigBank.gold": PIGGY_BEFORE_LAST_LEVEL})
    player = session.start()
    game = player.game

    # Level 14 is lost; the revive is declined and the level retried, which charges the failed attempt's
    # energy once.
    player.start_from_home(14)
    records = fail_level(player, 14, records)
    player.tap_through("GameFailUI/Panel/CloseButton", "GameRetryFromFailUI/Panel/RetryButton")
    report = player.wait(player.playable, "level 14 retried")
    records = expect(records, report, "the declined revive and the retry", energy=-1)

    # Lost again without the coins for a revive: the revive opens the coin shop, whose coin pack revives
    # nothing by itself; back on the fail screen the level is revived for the coins.
    records = fail_level(player, 14, records)
    check(records["coins"] < REVIVE_COINS, "too few coins for the revive", player.look())
    player.tap_through("GameFailUI/Panel/ContinueButton")
    player.wait(lambda r: buttons(r, "StoreGoldRoot/Item0/Buy"), "the coin shop over the fail screen")
    while records["coins"] < REVIVE_COINS:
        records = buy_coin_pack(player, records, "StoreGoldRoot")
    player.tap_through("GameShopUI/Panel/CloseButton")
    report = player.wait(lambda r: buttons(r, "GameFailUI/Panel/ContinueButton"), "the fail screen again")
    check(report["level"]["state"] == "FailWaitRevive", "the coin pack revives nothing by itself", report)
    player.tap_through("GameFailUI/Panel/ContinueButton")
    report = player.wait(lambda r: "GameFailUI" not in screens(r) and player.running(r), "the revive")
    records = expect(records, report, "level 14 revived for coins", coins=-REVIVE_COINS)
    player.play_level(14, MOVES_AFTER_REVIVE[14])
    records = expect(records, player.look(), "level 14 won after its revive", level=1, coins=LEVEL_REWARD)
    # At home the piggy bank, filled by the victory, pops and pays out.
    session.begin_step("the piggy bank")
    records = take_piggy_payout(player, records, data_folder)

    # With every coin-shop step behind, the gift that pops at home once level 15 is won is bought from the
    # pop-up: its coins no longer stand in the way. The offer that pops over the level's end is declined.
    session.begin_step("level 15 and the gift")
    player.start_from_home(15)
    player.play_level(15)
    records = expect(records, player.look(), "level 15 won", level=1, coins=LEVEL_REWARD)
    records = buy_gift_popping_at_home(player, records, data_folder)
    check(game.quit() == 0, "the app quits cleanly")

    session.begin_step("offline")
    records = play_offline(session, records)
    session.begin_step("review mode")
    records = see_review_offers(session, records)

    # A second start on the same data keeps every record.
    session.begin_step("a restart")
    player = session.start()
    report = player.boot()
    check(report["records"] == records, f"a restart keeps the records {records}", report)
    check(player.game.quit() == 0, "the second run quits cleanly")
    return records


def main():
    escape, content, shots = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    shutil.rmtree(shots, ignore_errors=True)
    shots.mkdir(parents=True)
    with scratch_folder() as work:
        session = Session(escape, content, work, shots)
        play_through(session)
        print(f"played through; {len(session.seen)} screens saved in {shots}")


if __name__ == "__main__":
    main()
