#!/usr/bin/env python3
"""Writes the in-level screen templates (HUD, prop dialogs, banners, tutorial overlays) as JSON node trees
laid out for the 1080 x 1920 reference canvas.

Usage: tools/author_hud_templates.py [resources folder]   (default: content/resources)
"""
import json
import sys
from pathlib import Path

WHITE = [1, 1, 1, 1]
DARK = [0.15, 0.15, 0.2, 1]


def rect(pos=(0, 0), size=(0, 0), anchor_min=(0.5, 0.5), anchor_max=None):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite, color=WHITE, catches=False):
    return {"type": "Image", "fields": {"sprite": sprite, "color": color, "catchesInput": catches}}


def label(text, size, color=DARK, overflow=None):
    fields = {"text": text, "fontSize": size, "alignment": "Center", "color": color, "catchesInput": False}
    if overflow:
        fields["overflow"] = overflow
    return {"type": "Label", "fields": fields}


# The plate under a reward's amount: coin pictures are scaled past their cell and reach under it.
VALUE_PLATE = [0.12, 0.13, 0.2, 0.8]


def reward_value(r, size):
    """A reward's amount ("Plate/Value"), white on a dark plate."""
    width, height = r["sizeDelta"]
    return node("Plate", r, [{"type": "Image", "fields": {"sprite": "", "color": VALUE_PLATE, "catchesInput": False}}],
                [node("Value", rect((0, 0), (width, height)), [label("", size, WHITE)])])


def button(name, r, sprite, text="", text_size=56, children=()):
    # Dark captions: white would not stand out enough from the light green of the buttons.
    kids = [node("Text", FULL, [label(text, text_size, DARK)])] if text else []
    return node(name, r, [image(sprite, catches=True), {"type": "CustomButton"}], kids + list(children))


def screen(children, components=()):
    return {"rect": FULL, "components": list(components), "children": children}


def prop_button(name, x, prop_type):
    return node(name, rect((x, 150), (220, 220), (0.5, 0)), [{"type": "ItemPropUI", "fields": {
        "_propType": prop_type, "_countText": "Unlock/Count/Text", "_iconImg": "Unlock/Icon",
        "_addImg": "Unlock/Add", "_button": "Button", "_unlockLevelTxt": "Lock/Caption/Text", "_lockObj": "Lock",
        "_unlockObj": "Unlock", "_unlockBg_normal": "Unlock/BgNormal", "_unlockBg_noProp": "Unlock/BgNoProp",
        "_selectedObj": "Selected"}}], [
        button("Button", FULL, "EscapeUI/Sprites/PropButtonBg"),
        node("Unlock", FULL, children=[
            node("BgNormal", FULL, [image("EscapeUI/Sprites/PropButtonBg")]),
            node("BgNoProp", FULL, [image("EscapeUI/Sprites/PropButtonBgEmpty")], active=False),
            node("Icon", rect((0, 10), (160, 160)), [image("")]),
            node("Count", rect((80, 80), (80, 80)), [image("EscapeUI/Sprites/CountBadge")],
                 [node("Text", FULL, [label("0", 48, WHITE)])]),
            node("Add", rect((80, 80), (80, 80)), [image("EscapeUI/Sprites/PropAdd")], active=False)]),
        # The unlock level sits on a dark strip across the button's foot, clear of the lock.
        node("Lock", FULL, [image("EscapeUI/Sprites/PropLocked")], [
            node("Caption", rect((0, -70), (220, 80)), [image("", [0.1, 0.1, 0.15, 0.85])],
                 [node("Text", rect((0, 0), (200, 76)), [label("", 30, WHITE, "Wrap")])])], active=False),
        node("Selected", rect((0, 0), (250, 250)), [image("EscapeUI/Sprites/PropSelected")], active=False)])


def badge(name, sprite, text, active):
    return node(name, rect((260, -110), (120, 120), (0.5, 1)), [image(sprite)], active=active,
                children=[node("Text", rect((0, -80), (200, 40)), [label(text, 32, WHITE)])])


GAME_UI = screen([
    node("InputReader", FULL, [{"type": "TouchArea"}, {"type": "TouchInputReader"}]),
    node("WorldAdaptUIPosition", FULL, [{"type": "EscapeWorldAdaptUIPosition", "fields": {
        "VerticalAreas": ["GoalArea", "StationAnchor", "MapArea"], "HorizAreas": ["FullWidth", "MapWidth"]}}], [
        node("GoalArea", rect((0, -380), (0, 300), (0, 1), (1, 1))),
        node("StationAnchor", rect((0, -760), (0, 10), (0, 1), (1, 1))),
        # From above the prop buttons (their tops stand 260 over the bottom) to below the station.
        node("MapArea", rect((0, -295), (0, -1170), (0, 0), (1, 1))),
        node("FullWidth", rect((0, 0), (0, 10), (0, 0.5), (1, 0.5))),
        node("MapWidth", rect((0, 0), (-80, 10), (0, 0.5), (1, 0.5)))]),
    node("Top", rect((0, -110), (0, 160), (0, 1), (1, 1)), children=[
        # A plate under the caption: the carrier passes behind it when a level is won.
        node("LevelPlate", rect((0, 0), (460, 110)), [image("ui_tip_background")]),
        node("LevelText", rect((0, 0), (500, 110)), [label("Level 1", 80, WHITE)]),
        badge("BadgeHard", "EscapeUI/Sprites/BadgeHard", "Hard", False),
        badge("BadgeBloodyHard", "EscapeUI/Sprites/BadgeBloodyHard", "Super Hard", False),
        badge("BadgeNormal", "EscapeUI/Sprites/BadgeNormal", "Normal", True),
        button("SettingButton", rect((-440, 0), (130, 130)), "EscapeUI/Sprites/Setting")]),
    node("Props", rect((0, 0), (0, 0), (0, 0), (1, 0)), children=[
        prop_button("StationPlus", -340, "StationPlus"),
        prop_button("Rainbow", 0, "Rainbow"),
        prop_button("UFO", 340, "UFO")]),
    node("GuideRoot", FULL)],
    [{"type": "EscapeGameUI", "fields": {
        "WorldAdaptUIPosition": "WorldAdaptUIPosition", "InputReader": "InputReader", "GuideRoot": "GuideRoot",
        "settingButton": "Top/SettingButton", "LevelInfoTexts": ["Top/LevelText"],
        "LevelInfos": ["Top/BadgeHard", "Top/BadgeBloodyHard", "Top/BadgeNormal"],
        "propIcons": ["Props/StationPlus", "Props/Rainbow", "Props/UFO"]}}])


def dialog(component, fields, panel_size, children, dim=0.7, animation="DialogUpDownAnimation"):
    """A dialog: on the root the dimming mask, the animation that opens and closes it (attached before the
    dialog component, which looks for it when created), then the dialog component; and the panel it animates."""
    return screen([node("Panel", rect((0, 0), panel_size),
                        [image("EscapeUI/Sprites/Panel", catches=True), {"type": "CanvasGroup"}], children)],
                  [image("EscapeUI/Sprites/Dim", [0, 0, 0, dim], True), {"type": animation},
                   {"type": component, "fields": {"root": "Panel", "maskAlpha": dim, **fields}}])


def prop_infos():
    return [node(name, rect((0, 120), (300, 300)), [image("PropIcon/Prop_%d" % number)], active=False,
                 children=[node("Name", rect((0, -190), (600, 70)), [label(title, 56)])])
            for name, number, title in (("StationPlus", 10, "Extra Seats"), ("Rainbow", 11, "Rainbow"),
                                        ("UFO", 12, "UFO"))]


PROP_BUY_UI = dialog("PropBuyUI", {
    "closeButton": "Panel/CloseButton", "buyButton": "Panel/BuyButton", "goldValueText": "Panel/BuyButton/GoldValue",
    "propInfoObjs": ["Panel/Infos/StationPlus", "Panel/Infos/Rainbow", "Panel/Infos/UFO"],
    "propValueText": "Panel/PropValue"}, (860, 900), [
    node("Title", rect((0, 370), (700, 100)), [label("Buy Props", 72)]),
    node("Infos", FULL, children=prop_infos()),
    node("PropValue", rect((0, -150), (300, 80)), [label("x0", 64)]),
    button("BuyButton", rect((0, -330), (460, 150)), "EscapeUI/Sprites/ButtonGreen", children=[
        node("Coin", rect((-150, 0), (90, 90)), [image("PropIcon/Prop_0")]),
        node("GoldValue", rect((40, 0), (260, 100)), [label("0", 64)])]),
    button("CloseButton", rect((390, 410), (110, 110)), "EscapeUI/Sprites/ButtonClose")])

PROP_UNLOCK_UI = dialog("PropUnlockUI", {
    "claimButton": "Panel/ClaimButton",
    "propInfoObjs": ["Panel/Infos/StationPlus", "Panel/Infos/Rainbow", "Panel/Infos/UFO"]}, (860, 900), [
    node("Title", rect((0, 370), (700, 100)), [label("New Prop!", 72)]),
    node("Infos", FULL, children=prop_infos()),
    button("ClaimButton", rect((0, -330), (460, 150)), "EscapeUI/Sprites/ButtonGreen", "Claim")])

FEATURE_UNLOCK_UI = dialog("FeatureUnlockUI", {
    "icon": "Panel/Icon", "desc": "Panel/Desc", "continueBtn": "Panel/ContinueButton",
    "_featureSprites": ["EscapeUI/Sprites/Feature"]}, (860, 900), [
    node("Title", rect((0, 370), (700, 100)), [label("New Feature!", 72)]),
    node("Icon", rect((0, 120), (300, 300)), [image("EscapeUI/Sprites/Feature")]),
    # The feature's name reads as a prop's does on the prop unlock screen.
    node("Desc", rect((0, -70), (760, 70)), [label("", 56)]),
    button("ContinueButton", rect((0, -330), (460, 150)), "EscapeUI/Sprites/ButtonGreen", "Continue")])

HARD_LEVEL_TIP_UI = screen([
    node("Panel", FULL, [{"type": "CanvasGroup"}], [
        node("Hard", rect((0, 200), (900, 300)), [image("EscapeUI/Sprites/Panel", [1, 0.55, 0.1, 1])],
             active=False, children=[node("Text", FULL, [label("Hard Level", 96, WHITE)])]),
        node("BloodyHard", rect((0, 200), (900, 300)), [image("EscapeUI/Sprites/Panel", [0.8, 0.1, 0.15, 1])],
             active=False, children=[node("Text", FULL, [label("Super Hard Level", 96, WHITE)])])])],
    [image("EscapeUI/Sprites/Dim", [0, 0, 0, 0], False), {"type": "DialogGradualChangeAnimation"},
     {"type": "HardLevelTipUI", "fields": {"root": "Panel", "maskAlpha": 0,
                                           "hardStyles": ["Panel/Hard", "Panel/BloodyHard"]}}])


GAME_COMMON_MSG_UI = dialog("GameCommonMsgUI", {
    "_title": "Panel/Title", "_content": "Panel/Content", "_okBtn": "Panel/OkButton"}, (860, 700), [
    node("Title", rect((0, 270), (760, 100)), [label("", 64)]),
    node("Content", rect((0, 40), (760, 300)), [label("", 48)]),
    button("OkButton", rect((0, -240), (400, 140)), "EscapeUI/Sprites/ButtonGreen", "OK")], dim=0.9,
    animation="DialogGradualChangeAnimation")

NET_WORK_TIP_BOX = dialog("NetWorkTipBox", {
    "boxTransform": "Panel/Box", "waitTransform": "Panel/Wait", "checkButton": "Panel/Box/CheckButton",
    "closeButton": "Panel/Box/CloseButton"}, (860, 700), [
    node("Box", FULL, children=[
        node("Title", rect((0, 250), (760, 100)), [label("No connection", 64)]),
        node("Content", rect((0, 40), (760, 260)), [label("Check your network and try again.", 48)]),
        button("CheckButton", rect((0, -240), (400, 140)), "EscapeUI/Sprites/ButtonGreen", "Retry"),
        button("CloseButton", rect((370, 290), (110, 110)), "EscapeUI/Sprites/ButtonClose")]),
    node("Wait", FULL, active=False, children=[
        node("Spinner", rect((0, 60), (200, 200)), [image("ui_waiting_spinner")]),
        node("Text", rect((0, -120), (760, 100)), [label("Checking...", 48)])])], dim=0.9,
    animation="DialogGradualChangeAnimation")

EFFECT_UI = screen([node("Content", FULL)], [{"type": "EffectUI", "fields": {"Content": "Content"}}])


def hand(clicking=True):
    """The guide's hand; a tutorial's hand loops its click."""
    click = [{"type": "SkeletonAnimation", "fields": {"animations": {"click": 0.8}}}] if clicking else []
    return node("Hand", rect((0, 0), (160, 160)), [image("EscapeUI/Sprites/Hand")] + click, active=False)


def text_panel(name, text, y, height=180):
    return node(name, rect((0, y), (960, height)), [image("EscapeUI/Sprites/Panel")], active=False,
                children=[node("Text", FULL, [label(text, 42)])])


def hollow_mask():
    """Dims the screen but for the guided hole; taps pass through to the board."""
    return node("Mask", FULL, [{"type": "HollowOutMask",
                                "fields": {"color": [0, 0, 0, 0.55], "catchesInput": False}}], active=False)


GUIDE_LEVEL1 = {"rect": FULL, "children": [
    hollow_mask(), text_panel("Desc0", "Tap a hole to call the men of its colour", 500),
    text_panel("Desc1", "Fill the goal boxes to win", 500), hand()]}
GUIDE_LEVEL2 = {"rect": FULL, "children": [
    hollow_mask(), text_panel("Desc0", "Clear the way to the hole", 500), hand()]}
PROP_GUIDE_UI = {"rect": FULL, "children": [
    node("PropMask", rect((0, 0), (260, 260)), [image("EscapeUI/Sprites/Frame")], active=False),
    node("CoordMask", rect((0, 0), (300, 200)), [image("EscapeUI/Sprites/Frame")], active=False),
    node("GroupMask", rect((0, 0), (300, 300)), [image("EscapeUI/Sprites/Frame")], active=False),
    # In the gap between the station's counters and the goal boxes, hiding neither.
    text_panel("DescStationPlus", "Extra seats give the station more room", 305, 150),
    text_panel("DescRainbow", "Tap a hole to fill it with the rainbow", 305, 150),
    text_panel("DescUFO", "Tap a man to carry his group away", 305, 150), hand()]}
IDLE_CLICK_GUIDE_UI = {"rect": FULL, "children": [hand(clicking=False)]}

TEMPLATES = {
    "EscapeUI/GameUI": GAME_UI,
    "EscapeUI/PropBuyUI": PROP_BUY_UI,
    "EscapeUI/PropUnlockUI": PROP_UNLOCK_UI,
    "EscapeUI/FeatureUnlockUI": FEATURE_UNLOCK_UI,
    "EscapeUI/HardLevelTipUI": HARD_LEVEL_TIP_UI,
    "EscapeUI/GameCommonMsgUI": GAME_COMMON_MSG_UI,
    "EscapeUI/EffectUI": EFFECT_UI,
    "Prefabs/NetWorkTipBox": NET_WORK_TIP_BOX,
    "EscapeUI/Guide/GuideLevel1": GUIDE_LEVEL1,
    "EscapeUI/Guide/GuideLevel2": GUIDE_LEVEL2,
    "EscapeUI/Guide/PropGuideUI": PROP_GUIDE_UI,
    "EscapeUI/Guide/IdleClickGuideUI": IDLE_CLICK_GUIDE_UI,
}


def write_templates(templates, indent=2):
    """Writes each template tree as <resources>/<name>.json (resources: the first argument, else the shipped
    content/resources); a file that would not change is left alone."""
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content/resources"
    for name, tree in templates.items():
        path = root / (name + ".json")
        path.parent.mkdir(parents=True, exist_ok=True)
        text = json.dumps(tree, indent=indent) + "\n"
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
