#!/usr/bin/env python3
"""Writes the home screen templates (the shell with its three tabs, the home, shop and settings pages, the
language cell and the reward fly effects) as JSON node trees laid out for the 1080 x 1920 reference canvas.

Usage: tools/author_home_templates.py [resources folder]   (default: content/resources)
The output is deterministic, so running it again changes no file.
"""

from author_hud_templates import write_templates

INK = [0.15, 0.15, 0.2, 1]
WHITE = [1, 1, 1, 1]
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
S = "Home/Sprites/"
PAGE_GROUND = [0.93, 0.9, 0.84, 1]


def rect(x, y, w, h, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(sprite="", color=WHITE, catches=False):
    fields = {"color": color, "catchesInput": catches}
    if sprite:
        fields["sprite"] = S + sprite
    return {"type": "Image", "fields": fields}


def label(text, size=48, color=INK, key=None, awake=True):
    components = [{"type": "Label", "fields": {"text": text, "fontSize": size, "alignment": "Center",
                                                "color": color, "catchesInput": False}}]
    if key:
        components.append({"type": "LanguageText", "fields": {"key": key, "awake": awake}})
    return components


def node(name, placement, components=(), children=(), active=True):
    result = {"name": name, "rect": placement}
    if not active:
        result["active"] = False
    if components:
        result["components"] = list(components)
    if children:
        result["children"] = list(children)
    return result


def text_node(name, placement, text, size=48, color=INK, key=None, awake=True):
    return node(name, placement, label(text, size, color, key, awake))


def button(name, placement, sprite, text=None, key=None, extra=(), children=(), size=44, color=WHITE):
    kids = list(children)
    if text is not None:
        kids.append(text_node("Text", FULL, text, size, color, key))
    return node(name, placement, [image(sprite, catches=True), {"type": "CustomButton"}, *extra], kids)


def tab(name, x, sprite, key, text):
    return node(name, rect(x, 0, 360, 200), [image("TabBg", catches=True), {"type": "Toggle"}], [
        # The mark stands behind the icon only: the caption keeps the bar's dark ground.
        node("CheckMark", rect(0, 30, 150, 120), [image("TabCheck")], active=False),
        node("Icon", rect(0, 30, 100, 100), [image(sprite)]),
        text_node("Label", rect(0, -60, 340, 60), text, 40, WHITE, key)])


def shell():
    tabs = [tab("Shop", -360, "TabShop", "HomeLanguage1", "Shop"),
            tab("Home", 0, "TabHome", "HomeLanguage2", "Home"),
            tab("Settings", 360, "TabSetting", "HomeLanguage3", "Settings")]
    return {
        "rect": FULL,
        "components": [{"type": "AppMainScene", "fields": {
            "contentTrans": "Content", "bgImage": "BgImage", "bgImage2": "BgImage2", "mask": "Mask",
            "tagToggleGroup": "BottomBar/Tabs",
            "checkMarks": [f"BottomBar/Tabs/{t}/CheckMark" for t in ("Shop", "Home", "Settings")],
            "contentTemplates": ["Home/ShopPage", "Home/HomePage", "Home/SettingPage"]}}],
        "children": [
            node("BgImage", FULL, [image(color=[0.55, 0.8, 0.95, 1])]),
            node("BgImage2", FULL, [image(color=[0.9, 0.9, 0.93, 1])], active=False),
            node("Content", FULL),
            node("BottomBar", {"anchorMin": [0, 0], "anchorMax": [1, 0], "anchoredPosition": [0, 100],
                               "sizeDelta": [0, 200]}, [image(color=[0.2, 0.25, 0.4, 1]), {"type": "SceneMainBottomBgAdapt"}], [
                node("Tabs", rect(0, 0, 1080, 200), [{"type": "ToggleGroup", "fields": {
                    "toggles": ["Shop", "Home", "Settings"]}}], tabs)]),
            node("Mask", FULL, [image(color=[0, 0, 0, 0], catches=True)], active=False)]}


def level_node(i):
    return node(f"Node{i}", rect(-280 + 140 * i, 0, 140, 140), [{"type": "ItemLevelNode", "fields": {
        "sprites": [S + f"LevelIcon{k}" for k in range(1, 9)], "skeleton": "Skeleton", "icon": "Icon",
        "levelText": "Number", "hardIcon": "Hard", "superHardIcon": "SuperHard"}}], [
        node("Icon", rect(0, 0, 120, 120), [image("LevelIcon1")]),
        node("Skeleton", rect(0, 0, 130, 130), [image("LevelCurrent"), {"type": "SkeletonAnimation", "fields": {
            "animations": {"animation": 1.0}}}], active=False),
        text_node("Number", rect(0, -90, 140, 50), str(i + 1), 36),
        node("Hard", rect(50, 50, 50, 50), [image("MarkHard")], active=False),
        node("SuperHard", rect(50, 50, 50, 50), [image("MarkSuperHard")], active=False)], active=False)


# Rows a side column shows before its arrow, on standard and on long (2:1 and taller) screens, with 130-high cells.
COLUMN_ROWS = (6, 7)


def rows_for(cell_height, rows):
    # As many taller cells as fit in the height the 130-high ones take, so the column stays under the info strip.
    cell, spacing, padding = 130, 10, 10
    height = rows * cell + (rows - 1) * spacing + 2 * padding
    return (height - 2 * padding + spacing) // (cell_height + spacing)


def side_column(name, x, anchor, entrances, cell_height=130):
    # Below the info strip (its foot stands 540 over the middle).
    standard, long = (rows_for(cell_height, rows) for rows in COLUMN_ROWS)
    return node(name, rect(x, 90, 150, 860, anchor), [
        image(color=[1, 1, 1, 0.35]), {"type": "RectMask"},
        {"type": "SceneMainSideButtonBox", "fields": {
            "grid": "Buttons", "arrowBtn": "Arrow", "selfTransform": "", "buttonsContent": "Buttons", "bg": "",
            "standardScreenFixRowCount": standard, "longScreenFixRowCount": long}}], [
        node("Buttons", FULL, [{"type": "GridLayout", "fields": {
            "cellSize": [130, cell_height], "spacing": [10, 10], "padding": [10, 10], "columns": 0}}], entrances),
        button("Arrow", rect(0, -40, 80, 80, (0.5, 0)), "Arrow")])


# The right column's entrances show a bar and a countdown under their button.
ENTRANCE_HEIGHT = 200


def entrance(name, template, height=130):
    # An entrance built from its own template, in a column cell.
    return {"name": name, "template": template, "rect": rect(0, 0, 130, height)}


def carousel():
    tiles = [node(f"Tile{i}", rect(0, 0, 700, 80), [{"type": kind}], [text_node("Text", FULL, text, 36, key=key)])
             for i, (kind, text, key) in enumerate([
                 ("ActivityShareItemEnergy", "Energy refills over time", "HomeLanguage13"),
                 ("ActivityShareItemStar", "Win levels for stars", "HomeLanguage14"),
                 ("ActivityShareItemEnergy", "Unlimited energy in offers", "HomeLanguage15")])]
    return node("InfoCarousel", rect(0, -330, 900, 180, (0.5, 1)), [
        image("Panel"), {"type": "RectMask"},
        {"type": "SliderInfoContent", "fields": {
            "infos": ["Pages/Welcome"], "triggerButton": "Next", "oneShowTime": 0.4, "dynamicRoot": "Pages",
            "dynamicItemCountPer": 1, "shareItemDynamic": [f"Tiles/Tile{i}" for i in range(3)],
            "activityShareContentDynamic": "Home/InfoPage"}}], [
        node("Pages", FULL, [], [
            node("Welcome", FULL, [{"type": "SliderInfoSimple"}], [
                text_node("Text", FULL, "Welcome home!", 40, key="HomeLanguage12")])]),
        node("Tiles", FULL, [], tiles),
        button("Next", rect(-60, 0, 90, 90, (1, 0.5)), "Arrow")])


def home_page():
    energy = node("Energy", rect(260, 0, 380, 110), [
        image("CounterBg", catches=True), {"type": "CustomButton"},
        {"type": "TrackHomeButtonClick", "fields": {"buttonType": "Energy"}},
        {"type": "PropStamina", "fields": {"countDownTex": "Countdown", "staminaCountTex": "Count",
                                           "infiniteSymbol": "Infinite", "addIcon": "Add", "addButton": ""}}], [
        node("Icon", rect(-150, 0, 90, 90), [image("Energy")]),
        text_node("Count", rect(0, 12, 200, 60), "5/5", 44, WHITE),
        text_node("Countdown", rect(0, -34, 200, 40), "", 30, WHITE),
        node("Infinite", rect(0, 0, 90, 90), [image("Infinite")], active=False),
        node("Add", rect(160, 0, 70, 70), [image("Add")], active=False)])
    coins = node("Coins", rect(-260, 0, 380, 110), [
        image("CounterBg"), {"type": "PropMoney", "fields": {"numberTex": "Count"}}], [
        node("Icon", rect(-150, 0, 90, 90), [image("Coin")]),
        text_node("Count", rect(20, 0, 220, 70), "0", 48, WHITE)])
    start = node("StartButton", rect(0, -150, 620, 200), [
        image("StartButton", catches=True), {"type": "CustomButton"},
        {"type": "LevelStartButton", "fields": {"button": "", "levelText": "Text"}}], [
        node("StyleHard", rect(0, 0, 660, 240), [image("StyleHard")], active=False),
        node("StyleSuperHard", rect(0, 0, 660, 240), [image("StyleSuperHard")], active=False),
        text_node("Text", FULL, "Level 1", 72, INK, "Language910", False)])
    panel = node("StartPanel", rect(0, 560, 740, 560, (0.5, 0)), [
        image("Panel"), {"type": "GameStartPanel", "fields": {
            "levelListRoot": "Levels", "levelBtnStyles": ["StartButton/StyleHard", "StartButton/StyleSuperHard"]}}],
        [node("Levels", rect(0, 160, 700, 160), [], [level_node(i) for i in range(5)]), start])
    no_ads = button("NoAds", rect(0, 0, 130, 130), "NoAds", extra=[
        {"type": "TrackHomeButtonClick", "fields": {"buttonType": "NoAds"}},
        {"type": "NoAdsEntrance", "fields": {"entranceButton": ""}}])
    return {
        "rect": FULL,
        "components": [
            {"type": "HomeEntranceRewardAnimation", "fields": {
                "leftAddEffectTemplate": "Home/AddEffectLeft", "rightAddEffectTemplate": "Home/AddEffectRight",
                "parentNode": "Effects"}},
            {"type": "SceneMainContent", "fields": {
                "leftButtonBox": "LeftColumn", "rightButtonBox": "RightColumn", "rewardAnimation": ""}}],
        "children": [
            # The board picture fills the page between the news carousel and the start panel.
            node("Scene", rect(0, 210, 640, 560), [image("Scene")]),
            node("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, -120],
                            "sizeDelta": [0, 200]}, [], [coins, energy]),
            carousel(),
            side_column("LeftColumn", 90, (0, 0.5), [no_ads, entrance("GiftCombination", "Prefabs/Gift/GiftCombinationEntrance")]),
            side_column("RightColumn", -90, (1, 0.5), [
                entrance("PigBank", "Prefabs/PigBankEntrance", ENTRANCE_HEIGHT),
                entrance("HomeBattlePass", "Prefabs/HomeBattlePassEntrance", ENTRANCE_HEIGHT)],
                        ENTRANCE_HEIGHT),
            # The home slots' gift buttons stand below the left column, two high, over the tab bar and beside
            # the start panel.
            {"name": "Gift", "template": "Prefabs/Gift/GiftEntrance", "rect": rect(85, -540, 170, 380, (0, 0.5))},
            panel,
            node("Effects", FULL)]}


def shop_page():
    # The store page fills the tab; it starts with the ad removal and the bundles, coin packs after them.
    return {"rect": FULL, "children": [{"name": "StorePanel", "template": "Prefabs/StorePanel", "rect": FULL}]}


def switch(name, y, sprite, key, text, icon):
    return node(name, rect(0, y, 860, 140), [], [
        node("Icon", rect(-370, 0, 90, 90), [image(icon)]),
        text_node("Label", rect(-130, 0, 380, 100), text, 48, key=key),
        # The look comes before the button, which subscribes the looks it finds when it is made.
        node("Switch", rect(300, 0, 200, 100), [image(sprite, catches=True),
                                               {"type": "ButtonInteractableSetImage",
                                                "fields": {"disabledSprite": S + "SwitchOff"}},
                                               {"type": "CustomButton"}])])


def setting_page():
    language = node("Language", rect(0, 200, 860, 140), [{"type": "LanguageRoot", "fields": {
        "downButton": "Down", "upButton": "List/Up", "languageTex": "Down/Current", "scroll": "List/Scroll",
        "cellTemplate": "Home/LanguageCell", "languageRoot": "List", "selectedLanguageTex": "List/Up/Selected"}}], [
        node("Icon", rect(-370, 0, 90, 90), [image("Language")]),
        text_node("Label", rect(-130, 0, 380, 100), "Language", 48, key="HomeLanguage6"),
        button("Down", rect(250, 0, 320, 110), "Field", children=[text_node("Current", FULL, "English", 40)]),
        node("List", rect(250, -260, 340, 520), [image("Panel")], [
            button("Up", rect(0, 220, 320, 80), "Field", children=[text_node("Selected", FULL, "English", 36)]),
            node("Scroll", rect(0, -40, 320, 420), [{"type": "GridLayout", "fields": {
                "cellSize": [320, 90], "spacing": [0, 10], "padding": [0, 0], "columns": 1}}])], active=False)])
    # The store page's ground, with the switches and the links each grouped on a card.
    return {"rect": FULL, "components": [
        image(color=PAGE_GROUND),
        {"type": "SettingPanel", "fields": {
            "termsOfUsBttton": "Links/Terms", "privacyPolicyBttton": "Links/Privacy", "contactButton": "Links/Contact",
            "versionText": "Version", "urlPrivacyPolicy": "https://example.com/privacy",
            "urlTermsOfUse": "https://example.com/terms", "feedbackMailbox": "feedback@example.com",
            "productName": "Escape"}},
        {"type": "MusicAndVibrateRoot", "fields": {"musicAndSoundBtn": "Sound/Switch",
                                                   "vibrateBtn": "Vibration/Switch"}}], "children": [
        text_node("Title", rect(0, 700, 900, 120), "Settings", 80, key="HomeLanguage3"),
        node("SwitchCard", rect(0, 350, 960, 520), [image("Panel")]),
        node("LinkCard", rect(0, -450, 820, 480), [image("Panel")]),
        switch("Sound", 500, "SwitchOn", "HomeLanguage4", "Sound", "Sound"),
        switch("Vibration", 350, "SwitchOn", "HomeLanguage5", "Vibration", "Vibration"),
        node("Links", rect(0, -450, 900, 400), [], [
            button("Privacy", rect(0, 140, 700, 110), "FieldWide", "Privacy Policy", "HomeLanguage7", color=INK),
            button("Terms", rect(0, 0, 700, 110), "FieldWide", "Terms of Use", "HomeLanguage8", color=INK),
            button("Contact", rect(0, -140, 700, 110), "FieldWide", "Contact us", "HomeLanguage9", color=INK)]),
        text_node("Version", rect(0, -690, 900, 60), "Version:", 32),
        language]}


def language_cell():
    return {"rect": rect(0, 0, 320, 90), "components": [image("Field", catches=True), {"type": "CustomButton"}],
            "children": [text_node("LanguageName", rect(-30, 0, 240, 80), "", 36),
                         node("Toggle", rect(120, 0, 60, 60), [image("Check"), {"type": "Toggle",
                                                                                "fields": {"graphic": "Mark"}}],
                              [node("Mark", rect(0, 0, 50, 50), [image("TabCheck")])])]}


def info_page():
    return {"rect": FULL, "components": [{"type": "ActivityShareContentDynamic", "fields": {"content": ""}}]}


def add_effect():
    return {"rect": rect(0, 0, 220, 120), "components": [
        {"type": "AddAnimationItem", "fields": {"iconImg": "Icon", "addAnimator": "", "addNumberTex": "Number",
                                                "lightSkeleton": "Light"}},
        {"type": "Animator", "fields": {"states": {"add": 0.8}}}], "children": [
        node("Light", rect(0, 0, 200, 200), [image("Light"), {"type": "SkeletonAnimation", "fields": {
            "animations": {"idle": 1.0, "collect": 0.6}}}]),
        node("Icon", rect(-50, 0, 90, 90), [image("Coin")]),
        text_node("Number", rect(50, 0, 120, 60), "x0", 44)]}


TEMPLATES = {
    "AppMainScene": shell,
    "Home/HomePage": home_page,
    "Home/ShopPage": shop_page,
    "Home/SettingPage": setting_page,
    "Home/LanguageCell": language_cell,
    "Home/InfoPage": info_page,
    "Home/AddEffectLeft": add_effect,
    "Home/AddEffectRight": add_effect,
}


def main():
    write_templates({name: build() for name, build in TEMPLATES.items()}, indent=1)


if __name__ == "__main__":
    main()
