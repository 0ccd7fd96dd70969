#!/usr/bin/env python3
"""Writes the level's end screens (victory, fail and revive, retry, pause, stamina and coin shop) as JSON node
trees for the 1080 x 1920 reference canvas (tools/render_sprites.py renders their sprites).

Usage: tools/author_end_screens.py [resources folder]   (default: content/resources)
The output is deterministic, so running it again changes no file.
"""

from author_hud_templates import DARK, FULL, WHITE, button, image, label, node, rect, screen, write_templates

PANEL = (900, 1100)
GREEN = "EscapeUI/Sprites/ButtonGreen"
BLUE = "EscapeUI/Sprites/ButtonBlue"
ORANGE = "EscapeUI/Sprites/ButtonOrange"
CLOSE = "EscapeUI/Sprites/ButtonClose"
COIN = "PropIcon/Prop_0"


def dialog(component, fields, children, panel_size=PANEL, dim=0.8, whole_group=False):
    """The dimming mask, the dialog component and its opening and closing animation on the root, and the
    panel it animates."""
    root_components = [image("EscapeUI/Sprites/Dim", [0, 0, 0, dim], True)]
    if whole_group:
        root_components.append({"type": "CanvasGroup"})
    # The dialog component looks for its animation when it is created.
    root_components.append({"type": "DialogUpDownAnimation"})
    root_components.append({"type": component, "fields": {"root": "Panel", "maskAlpha": dim, **fields}})
    return screen([node("Panel", rect((0, 0), panel_size),
                        [image("EscapeUI/Sprites/Panel", catches=True), {"type": "CanvasGroup"}], children)],
                  root_components)


def title(text, y=450):
    return node("Title", rect((0, y), (800, 110)), [label(text, 80)])


def close_button(y=500, x=400):
    return button("CloseButton", rect((x, y), (110, 110)), CLOSE)


def price_button(name, pos, sprite, icon, value_name, value):
    return button(name, rect(pos, (460, 150)), sprite, children=[
        node("Icon", rect((-150, 0), (90, 90)), [image(icon)]),
        node(value_name, rect((40, 0), (260, 100)), [label(value, 64)])])


# The fail panel, top to bottom, leaves the middle (y -190 to 230) to the offer carousel the app lays on it.
# The cause is the panel's heading, wrapped to two lines for the longer ones; its second reference is the same
# label, so the cause is said once. The texts are sized for the longest language text of each cause (half the
# font size a character).
FAIL_PANEL = (900, 1560)
GAME_FAIL_UI = dialog("GameFailUI", {
    "closeBtn": "Panel/CloseButton", "continueBtn": "Panel/ContinueButton", "rewardAdBtn": "Panel/AdButton",
    "continueValueText": "Panel/ContinueButton/Price", "boardBtnEventTrigger": "Panel/ViewBoardButton",
    "title": "Panel/Title", "title2": "Panel/Title", "packText": "Panel/Cause/Hint",
    "videoPlayer": "Panel/Cause/Video", "_failBannerTitle": "Panel/BannerTitle",
    "_failBannerArrow": "Panel/BannerArrow"}, [
    node("Title", rect((0, 670), (660, 130)), [label("Out of moves!", 60, overflow="Wrap")]),
    close_button(700, 390),
    node("Cause", rect((0, 440), (860, 300)), children=[
        node("Video", rect((0, 35), (220, 220)), [image("EscapeUI/Sprites/FailBadge"),
                                                  {"type": "VideoPlayer", "fields": {"isLooping": True}}]),
        node("Hint", rect((0, -110), (860, 60)), [label("Revive and keep playing", 42)])]),
    node("BannerTitle", rect((0, 265), (860, 60)), [{"type": "GameFailUI_BannerTile", "fields": {
        "titleText": "Text", "saleFlag": "SaleFlag"}}], [
        node("Text", rect((0, 0), (600, 60)), [label("", 48)]),
        node("SaleFlag", rect((360, 0), (120, 60)), [image("EscapeUI/Sprites/CountBadge"), {"type": "CanvasGroup"}], [
            node("Text", FULL, [label("", 30, WHITE), {"type": "LanguageText", "fields": {"key": "Sale_Hot"}}])])],
         active=False),
    # The arrows flank the carousel's page dots.
    node("BannerArrow", rect((0, -165), (480, 70)), [{"type": "GameFailUI_BannerArrow", "fields": {
        "leftBtn": "Left", "rightBtn": "Right"}}], [
        button("Left", rect((-205, 0), (70, 70)), "EscapeUI/Sprites/ArrowLeft"),
        button("Right", rect((205, 0), (70, 70)), "EscapeUI/Sprites/ArrowRight")], active=False),
    price_button("ContinueButton", (0, -350), GREEN, COIN, "Price", "0"),
    button("AdButton", rect((0, -520), (460, 150)), BLUE, children=[
        node("Icon", rect((-150, 0), (90, 90)), [image("EscapeUI/Sprites/AdIcon")]),
        node("Text", rect((40, 0), (260, 100)), [label("Revive", 60, WHITE)])]),
    button("ViewBoardButton", rect((0, -660), (460, 90)), "EscapeUI/Sprites/BarBg", "Hold to see the board",
           text_size=36)], panel_size=FAIL_PANEL, whole_group=True)

GAME_RETRY_FROM_FAIL_UI = dialog("GameRetryFromFailUI", {
    "closeButton": "Panel/CloseButton", "retryButton": "Panel/RetryButton", "levelText": "Panel/Level"}, [
    title("Level failed", 330),
    close_button(380),
    node("Level", rect((0, 170), (800, 100)), [label("Level 1", 72)]),
    node("Energy", rect((-60, -10), (140, 140)), [image("EscapeUI/Sprites/Energy")],
         [node("Cost", rect((150, 0), (120, 100)), [label("-1", 64)])]),
    button("RetryButton", rect((0, -260), (460, 150)), GREEN, "Retry", 64)], panel_size=(900, 860))

GAME_SETTING_IN_GAME = dialog("GameSettingInGame", {
    "closeButton": "Panel/CloseButton", "homeButton": "Panel/HomeButton", "restartButton": "Panel/RestartButton"}, [
    title("Paused", 330),
    close_button(380),
    button("HomeButton", rect((-190, -60), (300, 300)), "EscapeUI/Sprites/Home", children=[
        node("Text", rect((0, -200), (300, 80)), [label("Home", 56)])]),
    button("RestartButton", rect((190, -60), (300, 300)), "EscapeUI/Sprites/Restart", children=[
        node("Text", rect((0, -200), (300, 80)), [label("Restart", 56)])])], panel_size=(900, 860))

GAME_RETRY_UI = dialog("GameRetryUI", {"closeButton": "Panel/CloseButton", "retryButton": "Panel/RetryButton"}, [
    title("Restart?", 270),
    close_button(320),
    node("Text", rect((0, 80), (760, 160)), [label("Restarting gives this try up", 48)]),
    node("Energy", rect((-60, -80), (120, 120)), [image("EscapeUI/Sprites/Energy")],
         [node("Cost", rect((130, 0), (120, 100)), [label("-1", 60)])]),
    button("RetryButton", rect((0, -250), (460, 150)), ORANGE, "Restart", 64)], panel_size=(900, 760))

STAMINA_BUY_UI = dialog("StaminaBuyUI", {
    "closeButton": "Panel/CloseButton", "getByAdButton": "Panel/AdButton", "getByCoinButton": "Panel/CoinButton",
    "coinValue": "Panel/CoinButton/Price", "timeValue": "Panel/Time"}, [
    title("More energy"),
    close_button(),
    node("Energy", rect((0, 250), (240, 240)), [image("EscapeUI/Sprites/Energy")]),
    node("Next", rect((0, 70), (800, 70)), [label("Next energy in", 48)]),
    node("Time", rect((0, 0), (800, 90)), [label("--:--:--", 72)]),
    price_button("CoinButton", (0, -200), GREEN, COIN, "Price", "0"),
    button("AdButton", rect((0, -380), (460, 150)), BLUE, children=[
        node("Icon", rect((-150, 0), (90, 90)), [image("EscapeUI/Sprites/AdIcon")]),
        node("Text", rect((40, 0), (260, 100)), [label("Free", 60, WHITE)])])])

# The store page is laid out for the whole canvas width; scaled down it keeps its rows whole inside the panel,
# and its own header is the dialog's title.
GAME_SHOP_UI = dialog("GameShopUI", {"closeButton": "Panel/CloseButton", "_storePanel": "Panel/StorePanel"}, [
    dict(node("StorePanel", rect((0, 0), (1100, 1930))), transform={"scale": [0.9, 0.9, 1]}),
    button("CloseButton", rect((440, 800), (110, 110)), CLOSE)], panel_size=(1040, 1800))

GAME_VICTORY_UI = dialog("GameVictoryUI", {
    "receiveBtn": "Panel/ReceiveButton", "receiveByAdBtn": "Panel/DoubleButton",
    "bufSprites": ["EscapeUI/Sprites/Feature"] * 6, "bufMaskImg": ["EscapeUI/Sprites/FeatureBg"] * 6,
    "bufProgressImg": "Panel/Progress/Bar/Fill", "bufBgImg": "Panel/Progress/IconBg",
    "featureIcon": "Panel/Progress/IconBg/Icon", "bufProgressText": "Panel/Progress/Bar/Percent",
    "bufFeatureNameText": "Panel/Progress/Name", "rewardValueText": "Panel/Reward/Value",
    "burstParticle": "Panel/Burst", "_coinIcon": "Panel/Coins/Icon", "_coinText": "Panel/Coins/Count"}, [
    title("Level complete!", 520),
    node("Badge", rect((0, 340), (220, 220)), [image("EscapeUI/Sprites/VictoryBadge")]),
    node("Burst", rect((0, 340), (10, 10)), [{"type": "ParticleSystem"}], active=False),
    # The coin counter reads as the home screen's does: a dark pill with the coin at its left end.
    node("Coins", rect((-300, 700), (360, 100)), [image("EscapeUI/Sprites/CounterBg")], [
        node("Icon", rect((-130, 0), (90, 90)), [image(COIN)]),
        node("Count", rect((30, 0), (220, 90)), [label("0", 56, WHITE)])]),
    node("Reward", rect((0, 150), (500, 120)), children=[
        node("Icon", rect((-110, 0), (110, 110)), [image(COIN)]),
        node("Value", rect((70, 0), (240, 110)), [label("+0", 80)])]),
    node("Progress", rect((0, -60), (800, 200)), children=[
        node("IconBg", rect((-320, 0), (160, 160)), [image("EscapeUI/Sprites/FeatureBg")], [
            node("Icon", rect((0, 0), (120, 120)), [image("EscapeUI/Sprites/Feature")])]),
        node("Name", rect((80, 50), (560, 70)), [label("Next feature", 44)]),
        node("Bar", rect((80, -30), (560, 60)), [image("EscapeUI/Sprites/BarBg")], [
            node("Fill", FULL, [image("EscapeUI/Sprites/BarFill")]),
            node("Percent", FULL, [label("0%", 40, DARK)])])]),
    button("DoubleButton", rect((0, -270), (460, 150)), BLUE, children=[
        node("Icon", rect((-150, 0), (90, 90)), [image("EscapeUI/Sprites/AdIcon")]),
        node("Text", rect((40, 0), (260, 100)), [label("x2", 64, WHITE)])]),
    button("ReceiveButton", rect((0, -450), (460, 150)), GREEN, "Claim", 64)], panel_size=(900, 1240))

TEMPLATES = {
    "EscapeUI/GameFailUI": GAME_FAIL_UI,
    "EscapeUI/GameRetryFromFailUI": GAME_RETRY_FROM_FAIL_UI,
    "EscapeUI/GameSettingInGame": GAME_SETTING_IN_GAME,
    "EscapeUI/GameRetryUI": GAME_RETRY_UI,
    "EscapeUI/StaminaBuyUI": STAMINA_BUY_UI,
    "EscapeUI/GameShopUI": GAME_SHOP_UI,
    "EscapeUI/GameVictoryUI": GAME_VICTORY_UI,
}


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
