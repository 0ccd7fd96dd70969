#!/usr/bin/env python3
"""Kill and restart: the headless app plays through from a fresh data folder (the play-through's levels; at
level 5 a coin pack bought through the sandbox store and a prop bought with those coins; from level 6 the gift
that popped at home bought from its slot there; at level 10 the season pass's free reward claimed and the pass
bought with its paid reward, then the piggy bank, one victory short of full, paid out) while a seeded random
number of frames into each run it is killed (SIGKILL, in the middle of stepping), then started again on the
data left behind, 300 times; runs without a kill take the player on between the stages. Every
restart must boot; against the records the last run showed before it was killed, the level, coins and props may
only have moved on by what the step under way does, no purchase and no reward is granted twice, and none is
lost: a won level's reward is paid by its screen or, when the kill came first, by the restart, so every restart
has no coins left due; a paid order is granted by the restart; a pass reward or the piggy bank's payout is
stored as taken exactly when its coins were paid.

Usage: test_app_kill_restart.py ESCAPE [ROUNDS] [SEED]"""

import json
import pathlib
import random
import shutil
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, GameExited, buttons, print_log_tail, screens  # noqa: E402
from play_through import LEVEL_REWARD, WINNING_MOVES, Player, check, offers  # noqa: E402
from test_app_game_service import pass_record  # noqa: E402
from test_app_level_records import set_values, store, value  # noqa: E402

COIN_PACK = 500
PROPS = ("StationPlus", "Rainbow", "UFO")
# Each run is killed this many frames in at most (its boot takes about 100).
KILL_WINDOW = 400
# The prop bought at level 5, where the coins left are too few for it.
BUY_LEVEL, BUY_PROP = 5, "StationPlus"
# The shipped price of a prop in coins.
PROP_PRICE = 300
GUIDED_PROPS = {4: "StationPlus", 6: "Rainbow", 8: "UFO"}
# A play-through ends here and the next run starts on a fresh data folder.
LAST_LEVEL = 11
# The season pass opens from this level; its first free reward, and the first paid one, which comes with the
# purchase.
PASS_LEVEL, PASS_FREE_COINS = 10, 50
PASS_PAID_COINS, PASS_PAID_PROP = 150, "StationPlus"
# The piggy bank starts a play-through this full; a won level from its unlock level fills it to its payout.
PIGGY_START, PIGGY_PAYOUT = 1450, 1500
# From this level on, past the prop bought with coins, the gift that popped at home (and was declined) is opened
# from its slot there and bought.
GIFT_LEVEL = 6
GIFTS = json.loads((pathlib.Path(__file__).parents[2] / "content" / "gameconfig" / "json" / "GameGift.json")
                   .read_text())
PROP_IDS = {10: "StationPlus", 11: "Rainbow", 12: "UFO"}
# The purchases and claims that are granted whole or not at all.
REWARD_STEPS = ("pass_free", "pass_buy", "piggy", "gift")
# At these shares of the rounds a run without a kill takes the player on past these levels, so that the kills
# after it fall on the prop bought at level 5 and the gift, on the season pass at level 10, and on the piggy
# bank that level's victory fills; killed runs stop there too.
ADVANCES = ((1 / 6, BUY_LEVEL - 1), (1 / 3, BUY_LEVEL), (1 / 2, PASS_LEVEL - 1), (2 / 3, PASS_LEVEL))
# Polls of ten frames on a screen the play-through does not know.
WAIT_LIMIT = 180


class Killed(Exception):
    pass


def orders(data):
    """The game's own ledger of store orders: [(state, store id)]."""
    with store(data) as db:
        rows = db.execute("SELECT value FROM preferences WHERE key LIKE 'PurchaseLedger.%'").fetchall()
    return [(state, int(store_id)) for state, store_id in (row[0].split(":") for row in rows)]


def gift_reward(store_id):
    """The coins and props a gift grants, from its items ("kind:count|..."); None for no gift."""
    gift = next((gift for gift in GIFTS.values() if gift["StoreId"] == store_id), None)
    if gift is None:
        return None
    coins, props = 0, {name: 0 for name in PROPS}
    for item in gift["Items"].split("|"):
        kind, count = (int(part) for part in item.split(":"))
        coins += count if kind == 0 else 0
        if kind in PROP_IDS:
            props[PROP_IDS[kind]] += count
    return coins, props


def bought_gift(data):
    """The reward of the gift ordered in this play-through, or None."""
    return next((gift_reward(store_id) for _, store_id in orders(data) if gift_reward(store_id)), None)


def season_pass(data):
    """The stored season pass; empty before it is first stored."""
    row = value(data, "ActivityCenter.homeBattlePass")
    return pass_record(data) if row else {}


class KillableGame(Game):
    """Killed in the middle of the frames that reach kill_at."""

    def __init__(self, escape, data_dir, log_file, kill_at):
        super().__init__(escape, data_dir, log_file, size="135x240")
        self.kill_at = kill_at

    def frames(self, count):
        super().frames(count)
        if self.frames_run >= self.kill_at:
            self.kill()
            raise Killed()


class Run:
    """One run of the app, stepping the play-through on from whatever the records and the screen show; every
    change of the records it sees goes into the ledger."""

    def __init__(self, player, ledger, last_level, data):
        self.player = player
        self.data = data
        self.ledger = ledger
        self.last_level = last_level
        self.step = "boot"
        self.last = None
        self.waits = 0
        self.pass_opened = False
        self.step_start = None

    def look(self, report=None):
        report = report or self.player.look()
        records = report["records"]
        if records is not None:
            if self.last is not None:
                self.ledger.account(self.last, records, self.step)
            self.last = records
        return report

    def advance(self):
        """One step of the play-through; False when it is done."""
        player = self.player
        report = self.look()
        records = report["records"]
        if records is not None and records["level"] > self.last_level:
            return False
        check(self.waits < WAIT_LIMIT, "the play-through stands still", report)
        if self.buys_or_claims(report):
            pass
        elif buttons(report, "GameVictoryUI", "ReceiveButton"):
            self.step = "claim"
            player.tap_button(report, "GameVictoryUI", "ReceiveButton")
            self.look(player.wait(lambda r: "GameVictoryUI" not in screens(r), "the claim"))
        elif player.at_home(report):
            if (not self.pass_opened and records["level"] >= PASS_LEVEL and
                    not season_pass(self.data).get("IsBought", True) and buttons(report, "HomeBattlePass/Button")):
                # The pass's panel, left unbought by a kill, is opened again from its entrance, once a run.
                self.step, self.pass_opened = "pass", True
                player.tap_button(report, "HomeBattlePass/Button")
            elif records["level"] >= GIFT_LEVEL and bought_gift(self.data) is None and \
                    buttons(report, "HomePage/Gift/Button0"):
                self.enter("gift", report)
                player.tap_button(report, "HomePage/Gift/Button0")
            else:
                self.step = "start"
                self.look(player.start_from_home(records["level"]))
        elif player.playable(report):
            number = report["level"]["number"]
            if number == BUY_LEVEL and records["props"][BUY_PROP] == 0:
                self.step = "buy"
                self.buy(report)
            else:
                self.step = "play"
                self.look(player.play_moves(number, WINNING_MOVES[number]))
        elif "PropBuyUI" in screens(report):
            # Back from the coin shop: the prop is bought with the coins.
            self.step = "buy"
            self.buy(report)
        else:
            self.step = "wait"
            self.waits += 1
            player.game.frames(10)
            return True
        self.waits = 0
        return True

    def enter(self, step, report):
        """A purchase or claim begins: a kill from here on is judged against the records it began with."""
        if step != self.step:
            self.step, self.step_start = step, report["records"]

    def buys_or_claims(self, report):
        """Taps on through a purchase, a reward or the pass's panel; False when none is on screen."""
        player = self.player
        gifts = offers(report)
        tap = None
        if buttons(report, "CommonRewardsDialog/Panel/ReceiveButton"):
            tap = "CommonRewardsDialog/Panel/ReceiveButton"
        elif buttons(report, "SandboxStoreSheet/Panel/Buy"):
            tap = "SandboxStoreSheet/Panel/Buy"
        elif buttons(report, "PigBankDialog/Panel/BuyButton"):
            self.enter("piggy", report)
            tap = "PigBankDialog/Panel/BuyButton"
        elif (gifts and report["records"]["level"] >= GIFT_LEVEL and bought_gift(self.data) is None and
              buttons(report, gifts[0], "BuyButton")):
            self.enter("gift", report)
            tap = buttons(report, gifts[0], "BuyButton")[0]["path"]
        elif player.pass_guide_button(report):
            self.enter("pass_free", report)
            tap = player.pass_guide_button(report)
        elif buttons(report, "HomeBattlePassBuyPanel/Panel/BuyButton"):
            self.enter("pass_buy", report)
            tap = "HomeBattlePassBuyPanel/Panel/BuyButton"
        elif buttons(report, "HomeBattlePassPanel/Panel/BuyButton") and not season_pass(self.data)["IsBought"]:
            self.enter("pass_buy", report)
            tap = "HomeBattlePassPanel/Panel/BuyButton"
        if tap is None:
            return False
        player.tap_button(report, tap)
        return True

    def buy(self, report):
        player = self.player
        if "PropBuyUI" not in screens(report):
            player.tap_through(f"Props/{BUY_PROP}/")
        player.tap_through("PropBuyUI/Panel/BuyButton")
        report = self.look(player.wait(lambda r: "PropBuyUI" not in screens(r), "the prop or the coin shop"))
        if "GameShopUI" in screens(report):
            player.tap_through("StoreGoldRoot/Item0/Buy", "SandboxStoreSheet/Panel/Buy")
            self.look(player.wait(lambda r: buttons(r, "CommonRewardsDialog"), "the coin pack"))
            player.tap_through("CommonRewardsDialog/Panel/ReceiveButton", "GameShopUI/Panel/CloseButton")


class Ledger:
    """The rewards and purchases of one play-through, read from the changes of the records."""

    def __init__(self):
        self.claims = []
        self.packs = 0
        self.piggy_primed = False

    def account(self, before, after, step):
        coins = after["coins"] - before["coins"]
        bought = after["props"][BUY_PROP] - before["props"][BUY_PROP]
        if step == "buy" and coins - bought * -PROP_PRICE >= COIN_PACK:
            self.packs += 1
            coins -= COIN_PACK
        if coins == LEVEL_REWARD:
            self.claims.append(after["level"] - 1)
        check(len(set(self.claims)) == len(self.claims), f"a level's reward was paid twice: {self.claims}")
        check(self.packs <= 1, f"the coin pack was granted {self.packs} times")


def check_rewards_kept(data, coins, props, step, what):
    """A purchase or claim killed half-way is granted whole or not at all, and stored as granted exactly when
    its reward was paid."""
    none = (0, {name: 0 for name in PROPS})
    stored = season_pass(data)
    if step == "pass_free":
        reward, granted = (PASS_FREE_COINS, none[1]), stored["FreeGotRewards"] == [0]
    elif step == "pass_buy":
        reward = (PASS_PAID_COINS, {**none[1], PASS_PAID_PROP: 1})
        granted = stored["PaidGotRewards"] == [0]
    elif step == "piggy":
        reward, granted = (PIGGY_PAYOUT, none[1]), value(data, "PigBank.gold") == 0
    else:
        reward = bought_gift(data)
        granted = reward is not None
    got = (coins, props)
    check(got in (none, reward), f"{what}: {got} is neither nothing nor the reward {reward}")
    check((got == reward) == granted, f"{what}: the reward paid and the stored claim disagree")


def check_restart(before, after, step, round_number, data):
    """The records a restart boots with, against those the killed run showed last."""
    what = f"round {round_number}, killed in step {step!r}: records {before} -> {after}"
    level = after["level"] - before["level"]
    coins = after["coins"] - before["coins"]
    props = {name: after["props"][name] - before["props"][name] for name in PROPS}
    check(all(state == "granted" for state, _ in orders(data)), f"{what}: a paid order is not granted")
    check(len(orders(data)) == len({store_id for _, store_id in orders(data)}), f"{what}: an order was repeated")
    if step in REWARD_STEPS:
        check(level == 0 and after["due_coins"] == 0 == before["due_coins"], f"{what}: only the reward moves")
        check_rewards_kept(data, coins, props, step, what)
        return
    allowed_levels, allowed_props = {0}, [{name: 0 for name in PROPS}]
    allowed_coins = {0}
    if step == "play":
        allowed_levels = {0, 1}
        guided = GUIDED_PROPS.get(before["level"])
        if guided:
            allowed_props.append({**allowed_props[0], guided: -1})
    elif step == "buy":
        allowed_coins = {0, COIN_PACK, -PROP_PRICE, COIN_PACK - PROP_PRICE}
        allowed_props.append({**allowed_props[0], BUY_PROP: 1})
    # What was due before the kill is paid by then, by the screen or by the restart; a level won in the step
    # adds its reward.
    won_reward = LEVEL_REWARD * level if step == "play" else 0
    allowed_coins = {change + before["due_coins"] + won_reward for change in allowed_coins}
    check(level in allowed_levels, f"{what}: the level went wrong")
    check(after["due_coins"] == 0, f"{what}: coins are still due after the restart")
    check(coins in allowed_coins, f"{what}: the coins went wrong (a reward lost or paid twice)")
    check(props in allowed_props, f"{what}: the props went wrong")
    if step == "buy":
        paid = {pack - PROP_PRICE + before["due_coins"] for pack in (0, COIN_PACK)}
        check((coins in paid) == (props[BUY_PROP] == 1),
              f"{what}: the prop was paid for without being given, or given without being paid for")


def main():
    escape = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 45)
    work = pathlib.Path(tempfile.mkdtemp())
    data = work / "data"
    ledger, before, step, play_throughs = Ledger(), None, None, 1
    # What the kills hit: the steps under way, the highest level a killed run had reached.
    steps, highest, rewards_due = {}, 1, 0
    advances = {int(rounds * share): level for share, level in ADVANCES}
    try:
        for round_number in range(rounds + 2):
            # The runs at the advances are not killed, nor is the last one, which plays to the end.
            unkilled = round_number in advances or round_number == rounds + 1
            last_level = next((level for start, level in sorted(advances.items()) if start >= round_number),
                              LAST_LEVEL)
            kill_at = 10 ** 9 if unkilled else rng.randint(1, KILL_WINDOW)
            if before is not None and not ledger.piggy_primed:
                set_values(data, {"PigBank.gold": PIGGY_START})
                ledger.piggy_primed = True
            game = KillableGame(escape, str(data), work / "log", kill_at)
            run = Run(Player(game), ledger, last_level, data)
            try:
                report = run.player.boot()
                check(report["records"] is not None, f"round {round_number}: the restart boots", report)
                if before is not None:
                    check_restart(before, report["records"], step, round_number, data)
                    won = step == "play" and report["records"]["level"] > before["level"]
                    rewards_due += 1 if won or before["due_coins"] > 0 else 0
                    ledger.account(before, report["records"], step)
                run.look(report)
                while run.advance():
                    pass
                before, step = run.last, "boot"
                check(game.quit() == 0, "the app quits cleanly")
                if run.last["level"] > LAST_LEVEL:
                    # The play-through is over: the next runs start again on a fresh data folder.
                    shutil.rmtree(data)
                    ledger, before, step, play_throughs = Ledger(), None, None, play_throughs + 1
            except Killed:
                before, step = run.last or before, run.step
                if step in REWARD_STEPS:
                    before = run.step_start
                steps[step] = steps.get(step, 0) + 1
                highest = max(highest, before["level"] if before else 1)
        print(f"{rounds} kills over {play_throughs - 1} play-throughs, up to level {highest}, in steps {steps}; "
              f"{rewards_due} hit a won level's unpaid reward, none lost")
    except (AssertionError, GameExited):
        print_log_tail(work / "log", 30)
        raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
