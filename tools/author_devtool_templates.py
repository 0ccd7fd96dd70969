#!/usr/bin/env python3
"""Writes the developer tool templates (tool dialog and its rows, label list rows, label editor, language
switcher, ad box with its gift panel, the hidden entry button, the self-removing panel) as JSON node trees
laid out for the 1080 x 1920 reference canvas.

Usage: tools/author_devtool_templates.py [resources folder]   (default: content/resources)
"""

from author_hud_templates import FULL, WHITE, node, rect, write_templates

BLACK = [0, 0, 0, 1]
LIST_BACK = [0.12, 0.12, 0.16, 0.97]
PANEL_BACK = [0.16, 0.17, 0.24, 1]
GREEN = "EscapeUI/Sprites/ButtonGreen"
BLUE = "EscapeUI/Sprites/ButtonBlue"
ORANGE = "EscapeUI/Sprites/ButtonOrange"


def text(name, r, value, size, color=WHITE, alignment="Center"):
    return node(name, r, [{"type": "Label", "fields": {
        "text": value, "fontSize": size, "color": color, "alignment": alignment, "catchesInput": False}}])


def tool_button(name, r, caption, size=40, sprite=GREEN, components=()):
    return node(name, r, [{"type": "Image", "fields": {"sprite": sprite}}, {"type": "CustomButton"}]
                + list(components), [text("Label", FULL, caption, size)])


def opener(name, r, caption, tool):
    return tool_button(name, r, caption, 34, BLUE,
                       [{"type": "GMToolOpener", "fields": {"tool": tool}}])


def input_field(name, r, size=36, value=""):
    return node(name, r, [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}},
                          {"type": "InputField", "fields": {"textComponent": "Text", "text": value}}],
                [text("Text", FULL, value, size, BLACK)])


def captioned_input(name, y):
    return node(name, rect((0, y), (960, 100)), children=[
        text("Title", rect((-320, 0), (300, 100)), "", 36),
        input_field("Field", rect((150, 0), (620, 90)))])


def dropdown(name, r, list_height):
    return node(name, r, [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}},
                          {"type": "Dropdown", "fields": {"itemHeight": 56, "captionText": "Caption",
                                                          "template": "List"}}], [
        text("Caption", FULL, "", 36, BLACK),
        node("List", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                      "sizeDelta": [0, list_height]},
             [{"type": "Image", "fields": {"color": LIST_BACK}}])])


def dialog(component, fields, size, children, dim=0.85):
    return {"rect": FULL,
            "components": [{"type": "Image", "fields": {"color": [0, 0, 0, dim]}},
                           {"type": component, "fields": dict({"root": "Panel"}, **fields)}],
            "children": [node("Panel", rect((0, 0), size),
                              [{"type": "Image", "fields": {"color": PANEL_BACK}},
                               {"type": "CanvasGroup"}], children)]}


GM_DIALOG = dialog("GMDialog", {
    "_content": "Panel/Content", "_inputFile": "Panel/Input2", "_userLabelScroll": "Panel/UserLabelScroll",
    "_giftPopConditionScroll": "Panel/GiftPopConditionScroll", "_giftScroll": "Panel/GiftScroll",
    "_des": "Panel/Des", "_input1": "Panel/Input1/Field", "_input2": "Panel/Input2/Field",
    "_title1": "Panel/Input1/Title", "_title2": "Panel/Input2/Title", "_applyButton": "Panel/ApplyButton",
    "_closeButton": "Panel/CloseButton"}, (1040, 1840), [
    node("Content", rect((0, 800), (960, 190)), [
        {"type": "ToggleGroup"},
        {"type": "GridLayout", "fields": {"cellSize": [232, 90], "spacing": [10, 10], "columns": 4}},
        {"type": "GMItemsController", "fields": {
            "rowTemplate": "Prefabs/GMItem", "toggleGroup": ".", "scrollContent": "."}}]),
    node("Tools", rect((0, 670), (960, 90)), children=[
        opener("UserLabels", rect((-320, 0), (300, 90)), "UserLabel", "UserLabels"),
        opener("Language", rect((0, 0), (300, 90)), "Language", "Language"),
        opener("Box", rect((320, 0), (300, 90)), "GMBox", "Box")]),
    text("Des", rect((0, 400), (960, 440)), "", 24, alignment="TopLeft"),
    captioned_input("Input1", 110),
    captioned_input("Input2", 0),
    node("UserLabelScroll", rect((0, -420), (960, 700)), [
        {"type": "GMUserLabelScroll", "fields": {
            "itemTemplate": "Prefabs/GMUserLabelItem", "allChangeButton": "AllChangeButton",
            "content": "Content"}}], [
        node("Content", rect((0, 30), (960, 640)), [
            {"type": "GridLayout", "fields": {"cellSize": [474, 72], "spacing": [12, 8], "columns": 2}}]),
        tool_button("AllChangeButton", rect((0, -320), (360, 60)), "Change All", 34)], active=False),
    node("GiftPopConditionScroll", rect((0, -420), (960, 700)), active=False),
    node("GiftScroll", rect((0, -420), (960, 700)), active=False),
    tool_button("ApplyButton", rect((220, -840), (360, 100)), "OK", 48),
    tool_button("CloseButton", rect((-220, -840), (360, 100)), "Close", 48, ORANGE)])

GM_ITEM = {
    "rect": rect((0, 0), (232, 90)),
    "components": [{"type": "Image", "fields": {"sprite": ORANGE}}, {"type": "Toggle"},
                   {"type": "GMItem", "fields": {"_title": "Title", "_mask": "Mask", "_toggle": "."}}],
    "children": [
        node("Mask", FULL, [{"type": "Image", "fields": {"sprite": GREEN, "catchesInput": False}}], active=False),
        text("Title", FULL, "", 28)]}

GM_USER_LABEL_ITEM = {
    "rect": rect((0, 0), (474, 72)),
    "components": [{"type": "Image", "fields": {"color": [0.2, 0.2, 0.26, 1]}},
                   {"type": "GMUserLabelItem", "fields": {
                       "userLabelText": "Key", "valueInputField": "Value", "changeButton": "ChangeButton"}}],
    "children": [
        text("Key", rect((-145, 0), (180, 72)), "", 22, alignment="Left"),
        input_field("Value", rect((50, 0), (200, 60)), 26),
        tool_button("ChangeButton", rect((195, 0), (80, 60)), "Set", 28)]}

GM_USER_LABEL_DIALOG = dialog("GMUserLabelDialog", {
    "_dropDown": "Panel/Label", "_inputField": "Panel/Value", "_btnModify": "Panel/ModifyButton",
    "_btnClose": "Panel/CloseButton", "_btnClearAll": "Panel/ClearAllButton"}, (1000, 1400), [
    text("Title", rect((0, 620), (900, 80)), "UserLabel", 48),
    input_field("Value", rect((0, 360), (800, 90))),
    tool_button("ModifyButton", rect((-250, 220), (360, 100)), "Modify"),
    tool_button("ClearAllButton", rect((250, 220), (360, 100)), "Clear All", 40, ORANGE),
    tool_button("CloseButton", rect((0, -600), (360, 100)), "Close", 48, ORANGE),
    dropdown("Label", rect((0, 500), (800, 90)), 900)])

GM_LANGUAGE_DIALOG = dialog("GMLanguageDialog", {
    "_closeBtn": "Panel/CloseButton", "_dropdown": "Panel/Language"}, (1000, 1200), [
    text("Title", rect((0, 520), (900, 80)), "Language", 48),
    tool_button("CloseButton", rect((0, -500), (360, 100)), "Close", 48, ORANGE),
    dropdown("Language", rect((0, 380), (800, 90)), 780)])

GM_BOX_GIFT = node("Gift", rect((0, -380), (900, 420)), [
    {"type": "Image", "fields": {"color": [0.2, 0.2, 0.26, 1]}},
    {"type": "GMBoxGift", "fields": {
        "_inputField": "Name", "_openGiftByName": "OpenByName", "_inputFieldId": "Id",
        "_openGiftById": "OpenById"}}], [
    text("Title", rect((0, 160), (860, 70)), "Gift", 40),
    input_field("Name", rect((-160, 50), (520, 80))),
    tool_button("OpenByName", rect((280, 50), (260, 80)), "Open Name", 32),
    input_field("Id", rect((-160, -80), (520, 80))),
    tool_button("OpenById", rect((280, -80), (260, 80)), "Open Id", 32)])


def box_button(name, y, caption):
    return tool_button(name, rect((0, y), (600, 100)), caption, 40,
                       components=[{"type": "GMBoxButton"}])


GM_BOX = dialog("GMBox", {
    "_closeButton": "Panel/CloseButton", "_noAds": "Panel/NoAds", "_showBanner": "Panel/Banner",
    "_showReward": "Panel/Reward", "_showInterstitial": "Panel/Interstitial"}, (1000, 1500), [
    text("Title", rect((0, 670), (900, 80)), "GMBox", 48),
    box_button("NoAds", 520, "HasAds"),
    box_button("Banner", 390, "Banner"),
    box_button("Reward", 260, "Reward"),
    box_button("Interstitial", 130, "Interstitial"),
    GM_BOX_GIFT,
    tool_button("CloseButton", rect((0, -660), (360, 100)), "Close", 48, ORANGE)])

CLOSE_GM_BTN = {
    "rect": rect((0, 0), (160, 100)),
    "components": [{"type": "Image", "fields": {"sprite": BLUE}}, {"type": "CustomButton"},
                   {"type": "GMToolOpener", "fields": {"tool": "Tools"}}, {"type": "CloseGMBtn"}],
    "children": [text("Label", FULL, "GM", 40)]}

DEV_ASSISTANT_GUI = {"rect": FULL, "components": [{"type": "DevAssistantGUI"}]}

TEMPLATES = {
    "Prefabs/GMDialog": GM_DIALOG,
    "Prefabs/GMItem": GM_ITEM,
    "Prefabs/GMUserLabelItem": GM_USER_LABEL_ITEM,
    "GMUserLabelDialog": GM_USER_LABEL_DIALOG,
    "GMLanguageDialog": GM_LANGUAGE_DIALOG,
    "Prefabs/GMBox": GM_BOX,
    "Prefabs/CloseGMBtn": CLOSE_GM_BTN,
    "Prefabs/DevAssistantGUI": DEV_ASSISTANT_GUI,
}


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
