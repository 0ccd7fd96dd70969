#!/usr/bin/env python3
"""Writes the season pass and piggy bank screen templates (panel, reward rows, tips, purchase panel, piggy
dialogs) and the star-rating dialog as JSON node trees laid out for the 1080 x 1920 reference canvas.

Usage: tools/author_meta_templates.py [resources folder]   (default: content/resources)
"""

from author_hud_templates import FULL, WHITE, button, dialog, image, label, node, rect, reward_value, write_templates

GOLD = [0.96, 0.75, 0.16, 1]
# Gold for texts on the light panels, which plain gold would not stand out from.
DARK_GOLD = [0.5, 0.34, 0, 1]
# Behind a white "Got" or "Claim", dark enough for it.
CLAIM_GREEN = [0.1, 0.45, 0.18, 1]
# The piggy bank's bar fill, dark enough for the white count over it.
PIG_PINK = [0.75, 0.2, 0.45, 1]
GREY = [0.55, 0.55, 0.6, 1]
PASS_BLUE = [0.22, 0.42, 0.85, 1]
CLEAR = [1, 1, 1, 0.01]
# The track of a progress bar, dark enough for a white count on it.
TRACK = [0.3, 0.32, 0.42, 1]


def text(name, r, value, size, color=None, key=None):
    components = [label(value, size, color or [0.15, 0.15, 0.2, 1])]
    if key:
        components.append({"type": "LanguageText", "fields": {"key": key}})
    return node(name, r, components)


def tint(name, r, color, active=True, children=()):
    return node(name, r, [{"type": "Image", "fields": {"sprite": "", "color": color, "catchesInput": False}}],
                children, active)


def close_button(pos):
    return button("CloseButton", rect(pos, (110, 110)), "EscapeUI/Sprites/ButtonClose")


# A reward item draws coins at a fixed width plus a fifth of its icon's, sized for the rewards dialog; authored
# at that size and scaled down by this, its coins come out no bigger than its props' icons.
REWARD_ITEM_SCALE = 0.46
REWARD_ITEM_ICON = 260


def fit_scale(value):
    return round(value / REWARD_ITEM_SCALE)


def scaled_down(item):
    return dict(item, transform={"scale": [REWARD_ITEM_SCALE, REWARD_ITEM_SCALE, 1]})


def reward_item(name, pos, size, active=True):
    """The item at the rewards dialog's scale: `pos` and `size` as it is shown once scaled down."""
    return node(name, rect(pos, (fit_scale(size[0]), fit_scale(size[1]))), [{"type": "CommonRewardItem", "fields": {
        "icon": "Icon", "valueText": "Plate/Value"}}], [
        node("Icon", rect((0, fit_scale(15)), (REWARD_ITEM_ICON, REWARD_ITEM_ICON)), [image("")]),
        reward_value(rect((0, fit_scale(-70)), (fit_scale(150), fit_scale(50))), fit_scale(40))], active)


def reward_cell(name, x, is_paid):
    return node(name, rect((x, 0), (260, 200)), [{"type": "BattlePassRewardCell", "fields": {
        "gotButton": "GotButton", "tipButton": "TipButton", "gotTag": "GotTag", "rewardItem": "Fit/RewardItem",
        "rewardChest": "RewardChest", "lockObject": "Lock", "isPaidReward": is_paid}}], [
        tint("Back", FULL, GOLD if is_paid else [0.85, 0.92, 1, 1]),
        # The cell sets its item's own scale, so the scaling down sits on a parent.
        scaled_down(node("Fit", rect((0, 10), (fit_scale(200), fit_scale(180))),
                         children=[reward_item("RewardItem", (0, 0), (200, 180))])),
        node("RewardChest", rect((0, 10), (150, 150)), [image("EscapeUI/Sprites/Feature")], active=False),
        tint("GotTag", rect((80, 60), (90, 60)), CLAIM_GREEN, False, [text("Text", FULL, "Got", 32, WHITE)]),
        tint("GotButton", rect((0, -75), (170, 50)), CLAIM_GREEN, False,
             [text("Text", FULL, "Claim", 34, WHITE)]),
        node("Lock", rect((85, 65), (70, 70)), [image("EscapeUI/Sprites/PropLocked")], active=False),
        node("TipButton", FULL, [image("", CLEAR, True), {"type": "CustomButton"}]),
        node("guideNode", FULL, [image("EscapeUI/Sprites/Frame", [1, 0.9, 0.2, 1], True), {"type": "CustomButton"}],
             [text("Hint", rect((0, -130), (300, 60)), "Tap to claim", 36, WHITE)], active=False)])


LEVEL_ITEM = {"rect": rect((0, 0), (960, 220)),
              "components": [{"type": "BattlePassScrollLevelItem", "fields": {
                  "infoType": 2, "height": 220, "levelTxt": "Level/Text", "level0Star": "Level/Star",
                  "level0Star_2": "Level/Star2", "lockBg": "LockBg", "unLockLevelBg": "UnlockBg",
                  "proFill": "Line/Fill", "levelLine": "LevelLine", "getAllReward": "GetAll",
                  "cells": ["Free", "Paid"]}}],
              "children": [
                  tint("UnlockBg", FULL, [0.93, 0.97, 0.9, 1], False),
                  tint("Line", rect((0, 0), (16, 220)), GREY, children=[
                      node("Fill", FULL, [{"type": "Image", "fields": {"sprite": "", "color": PASS_BLUE,
                                                                       "fillAmount": 1, "catchesInput": False}}])]),
                  tint("LevelLine", rect((0, -110), (960, 4)), GREY, False),
                  node("Level", rect((0, 0), (100, 100)), [image("EscapeUI/Sprites/CountBadge")], [
                      text("Text", FULL, "", 44, WHITE),
                      node("Star", rect((0, 0), (70, 70)), [image("EscapeUI/Sprites/PropSelected")], active=False),
                      node("Star2", rect((0, 0), (70, 70)), [image("EscapeUI/Sprites/PropSelected", GOLD)],
                           active=False)]),
                  reward_cell("Free", -250, False),
                  reward_cell("Paid", 250, True),
                  button("GetAll", rect((0, -80), (150, 56)), "EscapeUI/Sprites/ButtonGreen", "All", 34),
                  tint("LockBg", FULL, [0, 0, 0, 0.25], False)]}

TITLE_ITEM = {"rect": rect((0, 0), (960, 120)),
              "components": [{"type": "BattlePassScrollTitleItem", "fields": {"infoType": 1, "height": 120}}],
              "children": [text("Free", rect((-250, 0), (300, 80)), "Free", 48),
                           text("Paid", rect((250, 0), (300, 80)), "Gold Pass", 48, DARK_GOLD)]}

BOTTOM_ITEM = {"rect": rect((0, 0), (960, 300)),
               "components": [{"type": "BattlePassScrollBottomItem", "fields": {
                   "infoType": 3, "height": 300, "_getButton": "GetButton", "_tipButton": "TipButton",
                   "_chestIcon": "Chest", "_lock": "Lock", "gotTag": "GotTag"}}],
               "children": [
                   tint("Back", rect((0, 0), (900, 280)), [1, 0.93, 0.7, 1]),
                   text("Title", rect((0, 110), (800, 60)), "Grand Prize", 48),
                   node("Chest", rect((0, 0), (180, 180)), [image("EscapeUI/Sprites/Feature", GOLD)]),
                   node("TipButton", rect((0, 0), (900, 280)), [image("", CLEAR, True), {"type": "CustomButton"}]),
                   button("GetButton", rect((0, -105), (260, 70)), "EscapeUI/Sprites/ButtonGreen", "Claim", 40),
                   node("Lock", rect((120, 60), (90, 90)), [image("EscapeUI/Sprites/PropLocked")]),
                   tint("GotTag", rect((0, -105), (200, 60)), CLAIM_GREEN, False,
                        [text("Text", FULL, "Got", 36, WHITE)])]}

PANEL = dialog("BattlePassPanel", {
    "helpButton": "Panel/HelpButton", "progressHelp2Button": "Panel/Progress/HelpButton",
    "hasBuyObject": "Panel/HasBuy", "buyButton": "Panel/BuyButton", "closeButton": "Panel/CloseButton",
    "scroll": "Panel/Scroll", "progressImage": "Panel/Progress/Bar/Fill", "progressAnim": "Panel/Progress/Anim",
    "progressTxt": "Panel/Progress/Bar/Text", "levelTxt": "Panel/Progress/Level/Text", "timeTxt": "Panel/Time",
    "progressFullObject": "Panel/Progress/Full", "progressGuide": "Panel/Progress"}, (1000, 1760), [
    text("Title", rect((0, 810), (700, 100)), "Season Pass", 72),
    text("Time", rect((0, 730), (600, 60)), "", 44),
    close_button((440, 820)),
    button("HelpButton", rect((-440, 820), (100, 100)), "EscapeUI/Sprites/Feature"),
    node("Progress", rect((0, 600), (940, 160)), [{"type": "BattlePassGuideNode", "fields": {
        "root": "", "guideObject": "Guide", "continueButton": "Guide", "guideType": 3, "nextGuideType": -1}}], [
        node("Level", rect((-400, 0), (120, 120)), [image("EscapeUI/Sprites/CountBadge")],
             [text("Text", FULL, "1", 52, WHITE)]),
        tint("Bar", rect((30, 0), (620, 60)), TRACK, children=[
            node("Fill", FULL, [{"type": "Image", "fields": {"sprite": "", "color": PASS_BLUE, "fillAmount": 0,
                                                             "catchesInput": False}}]),
            text("Text", FULL, "0/0", 40, WHITE)]),
        tint("Anim", rect((30, 0), (660, 90)), [1, 0.95, 0.4, 0.5], False),
        text("Full", rect((30, -60), (400, 50)), "Max level!", 36, DARK_GOLD) | {"active": False},
        button("HelpButton", rect((410, 0), (90, 90)), "EscapeUI/Sprites/Feature"),
        node("Guide", rect((0, 0), (960, 180)), [image("EscapeUI/Sprites/Frame", [1, 0.9, 0.2, 1], True),
                                                 {"type": "CustomButton"}],
             [text("Hint", rect((0, -130), (700, 60)), "Win levels to fill the bar", 40, WHITE)], active=False)]),
    node("Scroll", rect((0, -120), (960, 1240)), [
        {"type": "Image", "fields": {"sprite": "", "color": [0.96, 0.96, 1, 1], "catchesInput": True}},
        {"type": "RectMask"},
        {"type": "RecyclingScrollList", "fields": {"axis": "Vertical", "spacing": 8, "defaultItemSize": 220,
                                                   "content": "Content"}},
        {"type": "BattlePassScrollView", "fields": {"list": "", "titleHeight": 120, "itemHeight": 220,
                                                    "bottomHeight": 300}}],
         [node("Content", {})]),
    button("BuyButton", rect((0, -810), (520, 120)), "EscapeUI/Sprites/ButtonGreen", "Unlock Gold Pass", 48),
    node("HasBuy", rect((0, -810), (520, 120)), [label("Gold Pass unlocked", 48, DARK_GOLD)], active=False)])


SEASON_PICTURE = "StoreIcon/GoldPass"
# A tip with a picture is taller by the picture's band, below the title: the close button keeps the top corner
# and the rest moves down.
PICTURE_BAND = 160


def tip(component, fields, title, body, children, picture=None):
    band = PICTURE_BAND if picture else 0
    size = (860, 760 + band)
    top = [text("Title", rect((0, size[1] / 2 - 90), (760, 100)), title, 64)]
    if picture:
        top.append(node("Picture", rect((0, size[1] / 2 - 220), (180, 180)), [image(picture)]))
    rest = [text("Body", rect((0, 90), (760, 200)), body, 44)] + children
    for child in rest:
        x, y = child["rect"]["anchoredPosition"]
        child["rect"]["anchoredPosition"] = [x, y + (band // 2 if child["name"] == "CloseButton" else -band // 2)]
    return dialog(component, fields, size, top + rest)


TIP_PREVIEW = tip("BattlePassTipPreview", {"closeButton": "Panel/CloseButton", "levelTxt": "Panel/Level",
                                           "timeTxt": "Panel/Time"},
                  "Season Pass", "A new season is coming!", [
                      text("Level", rect((0, -40), (760, 70)), "", 48, key="FSLanguage59"),
                      text("Time", rect((0, -140), (600, 60)), "", 44),
                      close_button((380, 330))], SEASON_PICTURE)

TIP_START = tip("BattlePassTipStart", {"closeButton": "Panel/CloseButton", "startButton": "Panel/StartButton",
                                       "timeTxt": "Panel/Time"},
                "Season Pass", "A new season has begun:\nwin levels to earn rewards!", [
                    text("Time", rect((0, -60), (600, 60)), "", 44),
                    button("StartButton", rect((0, -250), (420, 130)), "EscapeUI/Sprites/ButtonGreen", "Go", 56),
                    close_button((380, 330))], SEASON_PICTURE)

TIP_END = tip("BattlePassTipEnd", {"startButton": "Panel/StartButton", "_timeText": "Panel/Time"},
              "Season Over", "The season has ended.\nClaim what you have earned!", [
                  text("Time", rect((0, -60), (600, 60)), "", 44),
                  button("StartButton", rect((0, -250), (420, 130)), "EscapeUI/Sprites/ButtonGreen", "Open", 56)],
              SEASON_PICTURE)

TIP_CLOSE = tip("BattlePassTipClose", {"close1Button": "Panel/CloseButton", "close2Button": "Panel/StayButton",
                                       "okButton": "Panel/OkButton"},
                "Rewards Waiting", "You still have rewards to claim.\nLeave them behind?", [
                    button("StayButton", rect((-190, -250), (340, 120)), "EscapeUI/Sprites/ButtonGreen", "Claim", 48),
                    button("OkButton", rect((190, -250), (340, 120)), "EscapeUI/Sprites/ButtonClose", "Leave", 48),
                    close_button((380, 330))])



def info_tile(name, y, icon, body):
    return node(name, rect((0, y), (740, 150)), [{"type": "ActivityShareItemEnergy"}], [
        node("Icon", rect((-300, 0), (110, 110)), [image(icon)]),
        text("Text", rect((70, 0), (580, 150)), body, 40)])


# How the pass is played, page by page: the two rule pages, then the tiles spread over dynamic pages. The
# pager is as wide as its masked viewport, so that a page slides exactly out of sight.
HELP_PAGER = node("Pager", rect((0, -40), (760, 600)), [
    {"type": "SliderInfoContent", "fields": {
        "infos": ["Viewport/Pages/Points", "Viewport/Pages/Rewards"], "triggerButton": "NextButton",
        "oneShowTime": 0.4, "dynamicRoot": "Viewport/Pages", "dynamicItemCountPer": 2,
        "shareItemDynamic": ["Viewport/Tiles/Tile0", "Viewport/Tiles/Tile1"],
        "activityShareContentDynamic": "Home/InfoPage"}}], [
    node("Viewport", rect((0, 80), (760, 420)), [
        {"type": "Image", "fields": {"sprite": "", "color": [0.94, 0.96, 1, 1], "catchesInput": False}},
        {"type": "RectMask"}], [
        node("Pages", FULL, children=[
            node("Points", FULL, [{"type": "SliderInfoSimple"}], [
                text("Text", FULL, "Every won level gives pass points.\nHarder levels give more.", 44)]),
            node("Rewards", FULL, [{"type": "SliderInfoSimple"}], [
                text("Text", FULL, "Each pass level has a free reward;\nthe Gold Pass adds a second one.", 44)])]),
        node("Tiles", FULL, children=[
            info_tile("Tile0", 90, "EscapeUI/Sprites/Energy", "The Gold Pass raises\nyour energy cap."),
            info_tile("Tile1", -90, "PropIcon/Prop_0", "Claim your rewards\nbefore the season ends.")])]),
    button("NextButton", rect((0, -220), (360, 120)), "EscapeUI/Sprites/ButtonGreen", "Next", 52)])

HELP_TIP = dialog("BattlePassHelpTip", {"closeButton": "Panel/CloseButton"}, (860, 900), [
    text("Title", rect((0, 360), (760, 100)), "How it works", 64),
    HELP_PAGER,
    close_button((380, 400))])

BUY_PANEL = dialog("BattlePassBuyPanel", {
    "closeButton": "Panel/CloseButton", "buyButton": "Panel/BuyButton", "priceText": "Panel/BuyButton/Price",
    "rewardItems": ["Panel/Rewards/R0", "Panel/Rewards/R1", "Panel/Rewards/R2", "Panel/Rewards/R3",
                    "Panel/Rewards/R4"],
    "timeText": "Panel/Time"}, (940, 1000), [
    text("Title", rect((0, 410), (800, 100)), "Gold Pass", 72),
    text("Body", rect((0, 300), (800, 80)), "Unlock every paid reward of the season:", 40),
    node("Rewards", rect((0, 80), (900, 260)), children=[
        scaled_down(reward_item("R%d" % i, (-360 + 180 * i, 0), (170, 220), False)) for i in range(5)]),
    text("Time", rect((0, -120), (600, 60)), "", 44),
    button("BuyButton", rect((0, -330), (460, 150)), "EscapeUI/Sprites/ButtonGreen", children=[
        node("Price", FULL, [label("", 60)])]),
    close_button((420, 450))])

PIG_DIALOG = dialog("PigBankDialog", {
    "minGoldText": "Panel/Bar/Min", "maxGoldText": "Panel/Bar/Max", "descText": "Panel/Desc",
    "priceText": "Panel/BuyButton/Price", "progress": "Panel/Bar", "progressImage": "Panel/Bar/Fill",
    "closeButton": "Panel/CloseButton", "buyButton": "Panel/BuyButton", "minReward": "Panel/Bar/Marker",
    "anim": "Panel/Pig"}, (900, 1000), [
    text("Title", rect((0, 410), (800, 100)), "Piggy Bank", 72),
    node("Pig", rect((0, 190), (300, 300)), [image("PropIcon/Prop_0", [1, 0.6, 0.7, 1]),
                                             {"type": "SkeletonAnimation", "fields": {"animations": {
                                                 "into": 1.0, "out": 1.0}}}]),
    text("Desc", rect((0, -10), (800, 90)), "", 40, key="PigBank_Desc"),
    tint("Bar", rect((0, -130), (700, 50)), GREY, children=[
        node("Fill", FULL, [{"type": "Image", "fields": {"sprite": "", "color": GOLD, "fillAmount": 0,
                                                         "catchesInput": False}}]),
        tint("Marker", rect((0, 0), (8, 70)), [0.85, 0.2, 0.2, 1]),
        text("Min", rect((0, -60), (200, 50)), "", 36),
        text("Max", rect((330, -60), (200, 50)), "", 36)]),
    button("BuyButton", rect((0, -340), (460, 150)), "EscapeUI/Sprites/ButtonGreen", children=[
        node("Price", FULL, [label("", 60)])]),
    close_button((400, 450))])

PIG_REWARD = dialog("PigBankRewardDialog", {"goldTxt": "Panel/Gold"}, (800, 700), [
    text("Title", rect((0, 250), (700, 100)), "The bank breaks!", 64),
    node("Coin", rect((0, 40), (220, 220)), [image("PropIcon/Prop_0")]),
    text("Gold", rect((0, -160), (600, 100)), "", 72, GOLD)])

PASS_ENTRANCE = {"rect": rect((0, 0), (130, 200)),
                 "components": [{"type": "HomeBattlePassEntrance", "fields": {
                     "openButton": "Button", "rewardIcon": "Button/Icon", "openObject": "Open", "redObject": "Red",
                     "rewardNum": "Red/Text", "timeTxt": "Time", "progressImage": "Bar/Fill"}}],
                 "children": [
                     node("Button", rect((0, 30), (126, 140)), [image("EscapeUI/Sprites/Panel", catches=True),
                                                                {"type": "CustomButton"}],
                          [node("Icon", rect((0, 20), (84, 84)), [image("PropIcon/Prop_0", PASS_BLUE)]),
                           text("Name", rect((0, -46), (116, 36)), "Pass", 30)]),
                     tint("Bar", rect((0, -58), (120, 20)), TRACK, children=[
                         node("Fill", FULL, [{"type": "Image", "fields": {"sprite": "", "color": PASS_BLUE,
                                                                          "fillAmount": 0, "catchesInput": False}}])]),
                     text("Time", rect((0, -84), (130, 30)), "", 26),
                     tint("Open", rect((0, 30), (130, 144)), [1, 0.9, 0.3, 0.35], False),
                     node("Red", rect((44, 80), (44, 44)), [image("EscapeUI/Sprites/CountBadge")],
                          [text("Text", FULL, "0", 28, WHITE)], active=False)]}

PIG_ENTRANCE = {"rect": rect((0, 0), (130, 200)),
                "components": [{"type": "PigBankEntrance", "fields": {
                    "goldNumPro": "Bar/Fill", "goldNum": "Bar/Text", "button": "Button",
                    "rewardIcon": "Button/Icon"}}],
                "children": [
                    node("Button", rect((0, 30), (126, 140)), [image("EscapeUI/Sprites/Panel", catches=True),
                                                               {"type": "CustomButton"}],
                         [node("Icon", rect((0, 20), (84, 84)), [image("PropIcon/Prop_0", [1, 0.6, 0.7, 1])]),
                          text("Name", rect((0, -46), (116, 36)), "Piggy", 30)]),
                    tint("Bar", rect((0, -66), (126, 32)), TRACK, children=[
                        node("Fill", FULL, [{"type": "Image", "fields": {"sprite": "", "color": PIG_PINK,
                                                                         "fillAmount": 0, "catchesInput": False}}]),
                        text("Text", FULL, "0/0", 24, WHITE)])]}



def star(index):
    return node("Star%d" % index, rect((-300 + 150 * index, 60), (130, 130)), [
        image("EscapeUI/Sprites/StarEmpty", catches=True), {"type": "CustomButton"},
        {"type": "StarItem", "fields": {"index": index, "starButton": "", "starObj": "Lit"}}], [
        node("Lit", FULL, [image("EscapeUI/Sprites/Star")], active=False)])


RATE_US_BOX = dialog("RateUsBox", {
    "starItems": ["Panel/Stars/Star%d" % i for i in range(5)], "closeButton": "Panel/CloseButton",
    "nextTimeButton": "Panel/NextTimeButton", "rateUsButton": "Panel/RateUsButton"}, (860, 820), [
    text("Title", rect((0, 310), (760, 100)), "Enjoying the game?", 64),
    text("Body", rect((0, 200), (760, 80)), "Tap a star to rate it", 44),
    node("Stars", FULL, children=[star(i) for i in range(5)]),
    button("RateUsButton", rect((0, -150), (460, 130)), "EscapeUI/Sprites/ButtonGreen", "Rate", 56),
    button("NextTimeButton", rect((0, -310), (360, 100)), "EscapeUI/Sprites/ButtonBlue", "Next time", 44),
    close_button((380, 360))])

TEMPLATES = {
    "Prefabs/HomeBattlePassEntrance": PASS_ENTRANCE,
    "Prefabs/PigBankEntrance": PIG_ENTRANCE,
    "Prefabs/HomeBattlePassPanel": PANEL,
    "Prefabs/BattlePassTitleItem": TITLE_ITEM,
    "Prefabs/BattlePassLevelItem": LEVEL_ITEM,
    "Prefabs/BattlePassBottomItem": BOTTOM_ITEM,
    "Prefabs/HomeBattlePassTipPreview": TIP_PREVIEW,
    "Prefabs/HomeBattlePassTipStart": TIP_START,
    "Prefabs/HomeBattlePassTipEnd": TIP_END,
    "Prefabs/BattlePassTipClose": TIP_CLOSE,
    "Prefabs/HomeBattlePassHelpTip": HELP_TIP,
    "Prefabs/HomeBattlePassBuyPanel": BUY_PANEL,
    "Prefabs/PigBankDialog": PIG_DIALOG,
    "Prefabs/PigBankRewardDialog": PIG_REWARD,
    "Prefabs/RateUsBox": RATE_US_BOX,
}


def main():
    write_templates(TEMPLATES, indent=1)


if __name__ == "__main__":
    main()
