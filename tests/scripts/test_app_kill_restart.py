#!/usr/bin/env python3
"""Kill and restart: the headless app plays through from a fresh data folder (the play-through's levels; at
level 5 a coin pack bought through the sandbox store and a prop bought with those coins; from level 6 the gift
that popped at home bought from its slot there; at level 10 the season pass's free reward claimed and the pass
bought with its paid reward, then the piggy bank, one victory short of full, paid out; past level 11, runs with
the network forced off, which answer the no-network prompt while it is due, start a level and leave it and play
on to level 13, then runs on a game service whose versions list puts this version under review, which find the
review offers in the store) while a seeded random number of frames into each run it is killed (SIGKILL, in the
middle of stepping), then started again on the data left behind, 300 times; runs without a kill take the player
on between the stages. Every restart must boot, with the network still off or back on as its run has it; against
the records the last run showed before it was killed, the level, coins and props may only have moved on by what
the step under way does, no purchase and no reward is granted twice, and none is lost: a won level's reward is
paid by its screen or, when the kill came first, by the restart, so every restart has no coins left due; a paid
order is granted by the restart; a pass reward or the piggy bank's payout is stored as taken exactly when its
coins were paid; the level left offline is charged one energy, once over all the offline runs.

Usage: test_app_kill_restart.py ESCAPE [ROUNDS] [SEED]"""

import json
import pathlib
import random
import shutil
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from escape_driver import Game, GameExited, buttons, print_log_tail, screens  # noqa: E402
from play_through import (LEVEL_REWARD, NO_NETWORK_OK, OFFLINE_SETTINGS, WINNING_MOVES, Player, check,  # noqa: E402
                          offers, review_service_data, settings_file)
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
CONTENT = pathlib.Path(__file__).parents[2] / "content"
GIFTS = json.loads((CONTENT / "gameconfig" / "json" / "GameGift.json").read_text())
# The no-network prompt pops at home on an offline start this many times a day at most.
PROMPTS_A_DAY = json.loads((CONTENT / "gameconfig" / "const" / "network_inspection_const.json").read_text())[
    "DailyFrequency"]
PROP_IDS = {10: "StationPlus", 11: "Rainbow", 12: "UFO"}
# The purchases and claims that are granted whole or not at all.
REWARD_STEPS = ("pass_free", "pass_buy", "piggy", "gift")
# The stages past the levels: the runs with the network forced off, which play on to the end of this level,
# then those in review mode.
OFFLINE, REVIEW = "offline", "review"
OFFLINE_LAST_LEVEL = 13
# At these shares of the rounds a run without a kill takes the player on past these levels or through these
# stages, so that the kills after it fall on the prop bought at level 5 and the gift, on the season pass at
# level 10, on the piggy bank that level's victory fills, on level 11, on the offline runs and on the review
# runs; killed runs stop there too. The review stage done, the rounds left start again on a fresh data folder.
ADVANCES = ((1 / 8, BUY_LEVEL - 1), (1 / 4, BUY_LEVEL), (3 / 8, PASS_LEVEL - 1), (1 / 2, PASS_LEVEL),
            (5 / 8, LAST_LEVEL), (3 / 4, OFFLINE), (7 / 8, REVIEW))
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

    def __init__(self, escape, data_dir, log_file, kill_at, env=None):
        super().__init__(escape, data_dir, log_file, size="135x240", env=env)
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

    def boot(self):
        return self.player.boot()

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
            return self.idle()
        self.waits = 0
        return True

    def idle(self):
        """Waits a little for the screen to move on."""
        self.step = "wait"
        self.waits += 1
        self.player.game.frames(10)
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


class OfflineRun(Run):
    """A run with the network forced off: the no-network prompt, when due, is answered; the level on from home
    is started and left, once over all the offline runs; then the levels are played on without the network."""

    def __init__(self, player, ledger, data, prompt_due):
        super().__init__(player, ledger, OFFLINE_LAST_LEVEL, data)
        self.prompt_due = prompt_due

    def boot(self):
        report = super().boot()
        service = report["services"]["game_service"]
        check(not service["embedded"] and not service["synced"], "the offline run has no game service", report)
        if self.ledger.offline_energy is None:
            self.ledger.offline_energy = report["records"]["energy"]
        return report

    def advance(self):
        player = self.player
        report = self.look()
        check(self.waits < WAIT_LIMIT, "the offline run stands still", report)
        if buttons(report, NO_NETWORK_OK):
            self.step, self.prompt_due = "prompt", False
            player.tap_button(report, NO_NETWORK_OK)
        elif self.prompt_due:
            # The prompt opens over home and takes a tap once it stands.
            return self.idle()
        elif report["records"]["energy"] < self.ledger.offline_energy:
            return super().advance()
        elif player.playable(report):
            self.step = "leave"
            self.look(player.leave_level())
        elif player.at_home(report):
            self.step = "start"
            self.look(player.start_from_home(report["records"]["level"]))
        else:
            return self.idle()
        self.waits = 0
        return True


class ReviewRun(Run):
    """A run on a game service that puts this version under review: the store shows the review offers."""

    def __init__(self, player, ledger, data):
        super().__init__(player, ledger, None, data)

    def advance(self):
        player = self.player
        report = self.look()
        check(self.waits < WAIT_LIMIT, "the review run stands still", report)
        check("GameCommonMsgUI" not in screens(report), "the network is back on: no prompt", report)
        if not player.at_home(report):
            return self.idle()
        check(report["services"]["game_service"]["review_mode"], "the versions list turns review mode on", report)
        self.step = "store"
        check(player.store_shows_review_offers(), "the store shows the review offers in place of the blend row",
              report)
        self.look()
        return False


class Ledger:
    """The rewards and purchases of one play-through, read from the changes of the records."""

    def __init__(self):
        self.claims = []
        self.packs = 0
        self.piggy_primed = False
        # The energy the first offline run found, before any level was left offline.
        self.offline_energy = None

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


def check_energy(before, after, step, offline_energy, what):
    """The level left offline is charged one energy by the leave under way and never again (energy that comes
    back with time is no charge)."""
    charged = before["energy"] - after["energy"]
    check(charged <= (1 if step == "leave" else 0), f"{what}: {charged} energy charged")
    check(after["energy"] >= offline_energy - 1, f"{what}: the level left offline was charged twice")


def main():
    escape = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 45)
    work = pathlib.Path(tempfile.mkdtemp())
    data = work / "data"
    review_data = review_service_data(work, CONTENT)
    stage_settings = {OFFLINE: settings_file(work, CONTENT, **OFFLINE_SETTINGS),
                      REVIEW: settings_file(work, CONTENT, game_service_data=str(review_data))}
    ledger, before, step, play_throughs = Ledger(), None, None, 1
    # What the kills hit: the steps under way, the highest level a killed run had reached.
    steps, highest, rewards_due = {}, 1, 0
    advances = {int(rounds * share): level for share, level in ADVANCES}
    try:
        for round_number in range(rounds + 2):
            # The runs at the advances are not killed, nor is the last one, which plays to the end.
            unkilled = round_number in advances or round_number == rounds + 1
            stage = next((stage for start, stage in sorted(advances.items()) if start >= round_number),
                         LAST_LEVEL)
            kill_at = 10 ** 9 if unkilled else rng.randint(1, KILL_WINDOW)
            if before is not None and not ledger.piggy_primed:
                set_values(data, {"PigBank.gold": PIGGY_START})
                ledger.piggy_primed = True
            # The prompt is due while the day's count the app has stored, read before it starts, is below the
            # limit.
            prompt_due = stage == OFFLINE and value(data, "UserTrack.popNetworkBoxCount") < PROMPTS_A_DAY
            env = {"ESCAPE_SETTINGS": str(stage_settings[stage])} if stage in stage_settings else None
            player = Player(KillableGame(escape, str(data), work / "log", kill_at, env))
            if stage == OFFLINE:
                run = OfflineRun(player, ledger, data, prompt_due)
            elif stage == REVIEW:
                run = ReviewRun(player, ledger, data)
            else:
                run = Run(player, ledger, stage, data)
            try:
                report = run.boot()
                check(report["records"] is not None, f"round {round_number}: the restart boots", report)
                if before is not None:
                    check_restart(before, report["records"], step, round_number, data)
                    if ledger.offline_energy is not None:
                        check_energy(before, report["records"], step, ledger.offline_energy,
                                     f"round {round_number}, killed in step {step!r}")
                    won = step == "play" and report["records"]["level"] > before["level"]
                    rewards_due += 1 if won or before["due_coins"] > 0 else 0
                    ledger.account(before, report["records"], step)
                run.look(report)
                while run.advance():
                    pass
                before, step = run.last, "boot"
                check(run.player.game.quit() == 0, "the app quits cleanly")
                if stage == REVIEW and unkilled:
                    # The play-through is over: the next runs start again on a fresh data folder.
                    shutil.rmtree(data)
                    ledger, before, step, play_throughs = Ledger(), None, None, play_throughs + 1
            except Killed:
                # A run killed before its first report leaves the restart to settle the step the run before it
                # was killed in.
                if run.last is not None:
                    before, step = run.step_start if run.step in REWARD_STEPS else run.last, run.step
                where = f"{stage} {run.step}" if stage in stage_settings else run.step
                steps[where] = steps.get(where, 0) + 1
                highest = max(highest, before["level"] if before else 1)
        print(f"{sum(steps.values())} kills over {play_throughs - 1} play-throughs, up to level {highest}, "
              f"in steps {steps}; "
              f"{rewards_due} hit a won level's unpaid reward, none lost")
    except (AssertionError, GameExited):
        print_log_tail(work / "log", 30)
        raise
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
