"""The play-through of the whole app, step by step, as a player meets it; shared by the end-to-end test and the
kill-and-restart test. Each step acts on what the report shows and checks the player's records after it."""

import json
import pathlib

from escape_driver import buttons, screens

# The moves that win each level, worked out once from tools/levels and the rules: a number taps the hole of
# that colour, a prop name taps that prop's button (the prop guides of levels 4, 6 and 8), ("man", C) a man of
# colour C (the UFO's target).
WINNING_MOVES = {
    1: [2, 1, 2],
    2: [1, 2, 1],
    3: [1, 1],
    4: ["StationPlus", 1, 1],
    5: [1, 1, 2, 1],
    6: ["Rainbow", 1, 2, 1, 2],
    7: [2, 1],
    8: ["UFO", ("man", 2), 1],
    9: [1, 2],
    10: [1, 1, 2, 2],
    11: [1, 2, 1, 2, 2],
    12: [2, 1, 2],
    13: [2, 1, 2],
    14: [1, 2, 3],
    15: [1, 2, 2],
}
# Level 14's blue bomb hole goes off after two taps on the other holes; after a revive blue can be taken.
FAILING_MOVES = {14: [1, 3]}
MOVES_AFTER_REVIVE = {14: [2]}
# Dialogs that open over a level or home and wait for one button. The season pass previews from level 8 and
# opens from level 10 into its panel, which is left with its later rewards unclaimed once its guide is over.
DIALOG_BUTTONS = [("PropUnlockUI", "ClaimButton"), ("FeatureUnlockUI", "ContinueButton"),
                  ("HomeBattlePassTipPreview", "CloseButton"), ("HomeBattlePassTipStart", "StartButton"),
                  ("BattlePassTipClose", "OkButton"), ("HomeBattlePassPanel", "CloseButton")]
# The buttons that move the season pass's guide on, one showing at a time over a dim: the frames over the first
# free reward, over the progress bar (it opens the help tip, whose close button works after a second) and over
# the first paid reward (it opens the purchase panel).
PASS_GUIDE_BUTTONS = [("HomeBattlePassPanel", "guideNode"), ("HomeBattlePassPanel", "Guide"),
                      ("HomeBattlePassHelpTip", "CloseButton")]
# A player on the way elsewhere follows the guide too, takes its first free reward and closes the purchase panel
# it ends on.
PASS_GUIDE_WAY_OUT = PASS_GUIDE_BUTTONS + [("CommonRewardsDialog", "ReceiveButton"),
                                          ("HomeBattlePassBuyPanel", "CloseButton")]
PASS_BUY_BUTTON = "HomeBattlePassBuyPanel/Panel/BuyButton"
# The guide's steps and its rewards dialog take five taps, and the help tip's close one more when tapped early.
PASS_GUIDE_TAPS = 10
# The offers that pop by themselves ("Gift..." dialogs) are declined.
OFFER_PREFIX, OFFER_CLOSE = "Gift", "CloseButton"
LEVEL_REWARD = 20
TAP_FRAMES = 90
SETTLE_FRAMES = 90
POLL_FRAMES = 10
# The settings of a run with the network forced off: the device counts as offline and no game service starts.
OFFLINE_SETTINGS = {"force_offline": True, "game_service": "off"}
# The button that answers the no-network prompt.
NO_NETWORK_OK = "GameCommonMsgUI/Panel/OkButton"
# The version a review run's service data lists as under review; in review mode the store's blend row gives way
# to the review offers.
REVIEW_VERSION = "android_0.1.0"
REVIEW_ROW, BLEND_ROW = "StoreBlendRootCheck/", "StoreBlendRoot/"


def settings_file(work, content, **fields):
    """The shipped settings with these fields changed, as a file for ESCAPE_SETTINGS to name."""
    settings = json.loads((pathlib.Path(content) / "settings" / "app_settings.json").read_text())
    settings.update(fields)
    path = pathlib.Path(work) / f"settings_{len(list(pathlib.Path(work).glob('settings_*')))}.json"
    path.write_text(json.dumps(settings))
    return path


def review_service_data(work, content):
    """The shipped game service data with this version under review, as a file for "game_service_data" to name."""
    shipped = pathlib.Path(content).parent / "services" / "game_service" / "game_service_data.json"
    path = pathlib.Path(work) / "review_service_data.json"
    path.write_text(json.dumps(json.loads(shipped.read_text()) | {"review_versions": [REVIEW_VERSION]}))
    return path


class StepFailed(AssertionError):
    pass


def check(condition, what, report=None):
    if not condition:
        detail = "" if report is None else f" (records {report.get('records')}, level {report.get('level')}, " \
                                           f"screens {sorted(screens(report))})"
        raise StepFailed(what + detail)


def offers(report):
    """The offers that popped by themselves, by screen name."""
    return sorted(screen for screen in screens(report) if screen.startswith(OFFER_PREFIX))


def holes(report, colour):
    return [view["rect"] for view in report["board"] if view["kind"] == "hole" and view["colorId"] == colour]


def men(report, colour):
    return [view["rect"] for view in report["board"] if view["kind"] == "man" and view["colorId"] == colour]


class Player:
    """Plays through a Game (escape_driver) and keeps a screenshot of each screen met for the first time."""

    def __init__(self, game, shots=None):
        self.game = game
        self.shots = pathlib.Path(shots) if shots else None
        self.seen = set()

    def look(self):
        report = self.game.report()
        if self.shots is not None:
            key = self.screen_key(report)
            if key not in self.seen:
                self.seen.add(key)
                self.game.screenshot(str(self.shots / f"{len(self.seen):02d}_{key}.png"))
        return report

    @staticmethod
    def screen_key(report):
        names = sorted(screens(report) - {"EffectUI"})
        # The sandbox store's sheet stands above every layer.
        if buttons(report, "SandboxStoreSheet"):
            names.append("SandboxStoreSheet")
        home = report["home"]
        if home.get("open"):
            names.append(f"{home.get('page')}")
        level = report["level"]
        if level is not None and "GameUI" in names:
            names.append(level["state"])
        # Each step of the season pass's guide dims its panel around another node: the node names the step.
        guide = Player.pass_guide_button(report)
        if guide is not None and "HomeBattlePassPanel/" in guide:
            names.append("guide" + guide.split("/")[-2])
        return "-".join(names) or report["scene"] or "boot"

    def wait(self, condition, what, limit=1800):
        waited = 0
        while True:
            report = self.look()
            if condition(report):
                return report
            check(waited < limit, f"waited {limit} frames for {what}", report)
            self.game.frames(POLL_FRAMES)
            waited += POLL_FRAMES

    def tap_button(self, report, path_part, name=None, frames=TAP_FRAMES):
        found = buttons(report, path_part, name)
        check(found, f"no button {path_part} {name or ''} on screen", report)
        self.game.tap_rect(found[0]["rect"], frames)

    def tap_first_open(self, report, screen_buttons):
        """Taps the button of the first of the (screen, button) pairs open; True when one was."""
        for screen, button in screen_buttons:
            if screen in screens(report) and buttons(report, screen, button):
                self.tap_button(report, screen, button)
                return True
        return False

    def decline_offers(self, report):
        """Taps away an offer that popped by itself; True when one was open."""
        return self.tap_first_open(report, [(screen, OFFER_CLOSE) for screen in offers(report)])

    def dismiss_dialogs(self, report):
        """Taps away the unlock dialogs, the offers and the season pass's guide; True when one was open."""
        return (self.tap_first_open(report, DIALOG_BUTTONS) or self.decline_offers(report) or
                ("HomeBattlePassPanel" in screens(report) and self.tap_first_open(report, PASS_GUIDE_WAY_OUT)))

    def playable(self, report):
        """The level runs with nothing over it; dialogs in the way are tapped away."""
        level = report["level"]
        if level is None or level["state"] != "Running":
            return False
        if self.dismiss_dialogs(report):
            return False
        return screens(report) - {"EffectUI"} == {"GameUI"}

    @staticmethod
    def running(report):
        return report["level"] is not None and report["level"]["state"] == "Running"

    def boot(self):
        return self.wait(lambda r: r["records"] is not None and (self.playable(r) or r["home"].get("open")),
                         "the first playable screen")

    def make_moves(self, moves):
        for move in moves:
            report = self.wait(lambda r: self.playable(r) or not self.running(r), "the level to take a tap")
            if not self.running(report):
                return
            if isinstance(move, str):
                # A run that died after the prop's guide used it finds none left: the level goes on without.
                if report["records"]["props"][move] > 0:
                    self.tap_button(report, f"Props/{move}/")
            elif isinstance(move, tuple):
                found = men(report, move[1])
                check(found, f"no man of colour {move[1]}", report)
                self.game.tap_rect(found[0], TAP_FRAMES)
            else:
                found = holes(report, move)
                if found:
                    self.game.tap_rect(found[0], TAP_FRAMES)

    def play_moves(self, number, moves):
        """Taps the moves into the level on screen and waits for it to end."""
        self.game.frames(SETTLE_FRAMES)
        self.make_moves(moves)
        return self.wait(lambda r: not self.running(r), f"level {number} to end")

    def play_level(self, number, moves=None, doubled=False):
        """Wins the level on screen and claims the victory, doubled by a rewarded ad when asked; returns the
        records before and after the claim."""
        report = self.wait(self.playable, f"level {number}")
        check(report["level"]["number"] == number, f"level {number} is on screen", report)
        before = report["records"]
        # The level's opening (and its tutorial's first guide) settles before the first tap.
        self.game.frames(SETTLE_FRAMES)
        self.make_moves(WINNING_MOVES[number] if moves is None else moves)
        report = self.wait(lambda r: buttons(r, "GameVictoryUI", "ReceiveButton"), f"level {number}'s victory")
        check(report["records"]["level"] == number + 1, f"winning level {number} raises the level", report)
        self.tap_button(report, "GameVictoryUI", "DoubleButton" if doubled else "ReceiveButton")
        report = self.wait(lambda r: "GameVictoryUI" not in screens(r) and not self.is_ad(r), "the claim")
        after = report["records"]
        reward = LEVEL_REWARD * (2 if doubled else 1)
        check(after["coins"] == before["coins"] + reward, f"level {number}'s claim pays {reward}", report)
        return before, after

    def at_home(self, report):
        """The home screen is open with nothing over it; dialogs in the way are tapped away."""
        if self.dismiss_dialogs(report) or not report["home"].get("open"):
            return False
        return screens(report) - {"EffectUI"} == {"AppMainScene"} and bool(buttons(report, "HomePage/StartPanel/StartButton"))

    @staticmethod
    def is_ad(report):
        return bool({"AdBreakDialog", "WaitingDialog"} & screens(report)) or bool(buttons(report, "AdOverlay/"))

    def start_from_home(self, number):
        report = self.wait(self.at_home, "the home screen")
        # The home page slides in: its start button is tapped once it stands still.
        rect = None
        while rect != report["home"]["start_button"]["rect"]:
            rect = report["home"]["start_button"]["rect"]
            self.game.frames(POLL_FRAMES)
            report = self.wait(self.at_home, "the home screen")
        check(report["home"]["start_button"]["text"] == f"Level {number}", f"home offers level {number}", report)
        self.game.tap_rect(report["home"]["start_button"]["rect"], TAP_FRAMES)
        return self.wait(self.playable, f"level {number} from home")

    def tap_through(self, *path_parts):
        """Taps each button in turn, waiting for it to be on screen and reachable."""
        for part in path_parts:
            report = self.wait(lambda r: buttons(r, part), f"the button {part}")
            self.tap_button(report, part)
        return self.look()

    def buy_in_sandbox(self, buy_button):
        """Taps the buy button and pays on the sandbox store's sheet; returns the report once the rewards show."""
        self.tap_through(buy_button, "SandboxStoreSheet/Panel/Buy")
        return self.wait(lambda r: buttons(r, "CommonRewardsDialog/Panel/ReceiveButton"), "the rewards")

    def receive_rewards(self):
        """Taps away the rewards dialogs, one over another when a purchase brings several."""
        report = self.look()
        while "CommonRewardsDialog" in screens(report):
            if buttons(report, "CommonRewardsDialog/Panel/ReceiveButton"):
                self.tap_button(report, "CommonRewardsDialog/Panel/ReceiveButton")
            else:
                self.game.frames(POLL_FRAMES)
            report = self.wait(lambda r: True, "the rewards dialog")
        return report

    @staticmethod
    def pass_guide_button(report):
        """The path of the button that moves the season pass's guide on, when one of its steps shows."""
        found = next((found for found in (buttons(report, *step) for step in PASS_GUIDE_BUTTONS) if found), None)
        return found[0]["path"] if found else None

    def follow_pass_guide(self):
        """Follows the season pass's guide, step by step and through the rewards of its first free reward, to
        the purchase panel its last step opens; returns the report that shows it."""
        for _ in range(PASS_GUIDE_TAPS):
            report = self.wait(lambda r: buttons(r, PASS_BUY_BUTTON) or self.pass_guide_button(r) or
                               buttons(r, "CommonRewardsDialog/Panel/ReceiveButton"), "the pass's guide")
            if buttons(report, PASS_BUY_BUTTON):
                return report
            self.tap_button(report, self.pass_guide_button(report) or "CommonRewardsDialog/Panel/ReceiveButton")
        check(False, f"the pass's guide is not over after {PASS_GUIDE_TAPS} taps", report)

    def store_shows(self, path_part):
        """Whether the store tab shows a button under path_part; back home after."""
        self.tap_through("BottomBar/Tabs/Shop")
        report = self.wait(lambda r: r["home"].get("page") == "ShopPage", "the store tab")
        shown = buttons(report, path_part)
        self.tap_through("BottomBar/Tabs/Home")
        self.wait(self.at_home, "home after the store")
        return shown

    def store_shows_review_offers(self):
        """Whether the store shows the review offers in place of its blend row; back home after."""
        return bool(self.store_shows(REVIEW_ROW)) and not self.store_shows(BLEND_ROW)

    def leave_level(self):
        """Pauses the level on screen and goes home from the pause screen."""
        self.tap_through("GameUI/Top/SettingButton", "GameSettingInGame/Panel/HomeButton")
        return self.wait(self.at_home, "home after leaving the level")

    def popped_at_home(self, report):
        """An offer popped over the home screen, ready to be bought; one that pops before home is declined."""
        if not report["home"].get("open"):
            self.decline_offers(report)
            return False
        return bool(offers(report)) and bool(buttons(report, offers(report)[0], "BuyButton"))

    def buy_popped_offer(self, popped=None):
        """Waits for an offer to pop (where `popped` says, when given) and buys it through the sandbox store;
        returns the records before and the report with its rewards."""
        report = self.wait(popped or (lambda r: offers(r) and buttons(r, offers(r)[0], "BuyButton")),
                           "an offer popping")
        offer = offers(report)[0]
        return offer, report["records"], self.buy_in_sandbox(buttons(report, offer, "BuyButton")[0]["path"])
