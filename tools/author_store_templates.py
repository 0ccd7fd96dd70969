#!/usr/bin/env python3
"""Writes the store page's templates (the page and one template per row type) as JSON node trees laid out for
the 1080 x 1920 reference canvas.

Usage: tools/author_store_templates.py [resources folder]   (default: content/resources)
"""

from author_hud_templates import DARK, FULL, WHITE, button, image, label, node, rect, reward_value, write_templates

PANEL = "EscapeUI/Sprites/Panel"
GREEN = "EscapeUI/Sprites/ButtonGreen"
BADGE = "EscapeUI/Sprites/CountBadge"
ROW_WIDTH = 1040


def text(name, r, value, size, color=DARK):
    return node(name, r, [label(value, size, color)])


def reward_cell(name, x, y):
    """A cell at the rewards dialog's size: the coin picture is scaled for it."""
    return node(name, rect((x, y), (230, 230)), [{"type": "CommonRewardItem", "fields": {
        "icon": "Icon", "valueText": "Plate/Value"}}], [
        node("Icon", rect((0, 20), (200, 200)), [image("")]),
        reward_value(rect((0, -120), (220, 70)), 56)])


def sale_flag(x, y):
    return node("SaleFlag", rect((x, y), (120, 60)), [image(BADGE)], [text("Text", FULL, "", 30, WHITE)],
                active=False)


def offer(name, r, kind, fields, children):
    """An item whose Buy button takes its offer."""
    return node(name, r, [image(PANEL), {"type": kind, "fields": dict(fields, clickButton="Buy")}], children)


def ad_root():
    ad_item = offer("AdItem", rect((-265, 0), (490, 400)), "StoreAdItem",
                    {"priceTex": "Buy/Text", "nameText": "Name"}, [
                        text("Name", rect((0, 140), (460, 60)), "Remove Ads", 44),
                        node("Icon", rect((0, 20), (150, 150)), [image("StoreIcon/NoAds")]),
                        button("Buy", rect((0, -130), (300, 100)), GREEN, "$0.00", 44)])
    cells = [reward_cell("Reward%d" % i, -345 + 230 * i, 0) for i in range(4)]
    container = offer("GiftContainer", rect((265, 0), (490, 400)), "StoreAdGiftContainer",
                      {"priceTex": "Buy/Text", "nameText": "Name", "rewardItemRoot": "Rewards",
                       "rewardItems": ["Rewards/Reward%d" % i for i in range(4)]}, [
                          text("Name", rect((0, 140), (460, 60)), "", 44),
                          dict(node("Rewards", rect((0, 20), (920, 320)), children=cells),
                               transform={"scale": [0.5, 0.5, 1]}),
                          button("Buy", rect((0, -130), (300, 100)), GREEN, "$0.00", 44)])
    return node("StoreAdRoot", FULL, [{"type": "StoreAdRoot", "fields": {
        "height": 420, "adItem": "AdItem", "giftContainer": "GiftContainer"}}], [ad_item, container])


BLEND_LAYOUT_SPAN = 320


def blend_layout(props):
    count = props + 1
    width = BLEND_LAYOUT_SPAN // count
    # Icons never wider than their slot, so a full bundle's icons sit side by side instead of on one another.
    icon = min(70, width - 4)
    x0 = -(count - 1) * width / 2
    items = [node("Prop%d" % i, rect((x0 + width * (i + 1), 0), (width, 110)), [{"type": "StorePropCountItem",
              "fields": {"_iconImg": "Icon", "_countTex": "Count"}}], [
        node("Icon", rect((0, 15), (icon, icon)), [image("")]),
        text("Count", rect((0, -40), (width, 36)), "", 26)], active=False) for i in range(props)]
    coin = [node("CoinIcon", rect((x0, 15), (icon, icon)), [image("")]),
            text("CoinText", rect((x0, -40), (width, 36)), "", 26)]
    return node("Layout%d" % props, rect((0, -40), (BLEND_LAYOUT_SPAN, 120)), [{"type": "StoreBlendItemsLayout", "fields": {
        "CoinIcon": "CoinIcon", "CoinText": "CoinText", "PropItems": ["Prop%d" % i for i in range(props)]}}],
                coin + items, active=False)


LAYOUT_PROPS = (0, 1, 2, 3, 4)


def blend_item(name, x, width):
    return offer(name, rect((x, 0), (width, 540)), "StoreBlendItem", {
        "_nameTex": "Name", "_priceTex": "Buy/Text", "_giftIcon": "Icon",
        "_diffirentLayouts": ["Layout%d" % p for p in LAYOUT_PROPS], "_saleFlagRoot": "SaleFlag",
        "_saleText": "SaleFlag/Text"}, [
        text("Name", rect((0, 220), (width - 20, 60)), "", 32),
        node("Icon", rect((0, 90), (160, 160)), [image("EscapeUI/Sprites/Feature")]),
        *[blend_layout(p) for p in LAYOUT_PROPS],
        button("Buy", rect((0, -200), (width - 60, 90)), GREEN, "$0.00", 40),
        # The flag sits on the picture's corner, below the name.
        sale_flag(width / 2 - 70, 150)])


def blend_root(name, slots):
    width = ROW_WIDTH // slots - 10
    x0 = -(slots - 1) * (width + 10) / 2
    items = [blend_item("Item%d" % i, x0 + (width + 10) * i, width) for i in range(slots)]
    return node(name, FULL, [{"type": "StoreBlendRoot", "fields": {
        "height": 560, "items": ["Item%d" % i for i in range(slots)]}}], items)


def gold_item(name, x, y):
    return offer(name, rect((x, y), (330, 330)), "StoreGoldItem", {
        "_countTex": "Count", "_priceTex": "Buy/Text", "_iconImg": "Icon", "_saleFlagRoot": "SaleFlag",
        "_saleFlagText": "SaleFlag/Text"}, [
        node("Icon", rect((0, 60), (140, 140)), [image("")]),
        text("Count", rect((0, -30), (300, 50)), "", 40),
        button("Buy", rect((0, -115), (260, 80)), GREEN, "$0.00", 38),
        sale_flag(110, 130)])


def gold_root():
    items = [gold_item("Item%d" % i, -345 + 345 * (i % 3), 172 - 345 * (i // 3)) for i in range(6)]
    return node("StoreGoldRoot", FULL, [{"type": "StoreGoldRoot", "fields": {
        "height": 700, "items": ["Item%d" % i for i in range(6)]}}], items)


def prop_item(name, x):
    return offer(name, rect((x, 0), (330, 330)), "StorePropItem", {
        "_countTex": "Count", "_priceTex": "Buy/Text", "_iconImg": "Icon"}, [
        node("Icon", rect((0, 60), (140, 140)), [image("")]),
        text("Count", rect((0, -30), (300, 50)), "", 40),
        button("Buy", rect((0, -115), (260, 80)), GREEN, "$0.00", 38)])


def prop_root():
    items = [prop_item("Item%d" % i, -345 + 345 * i) for i in range(3)]
    return node("StorePropRoot", FULL, [{"type": "StorePropRoot", "fields": {
        "height": 360, "items": ["Item%d" % i for i in range(3)]}}], items)


def pass_root():
    item = node("Item", rect((0, 0), (ROW_WIDTH, 280)), [image(PANEL), {"type": "StorePassItem", "fields": {
        "_priceTex": "Buy/Text", "_buyBtn": "Buy"}}], [
        # Picture, texts and button side by side with a margin from the row's edges.
        node("Icon", rect((-400, 0), (150, 150)), [image("StoreIcon/GoldPass")]),
        text("Name", rect((-90, 50), (440, 70)), "Gold Pass", 52),
        text("Description", rect((-90, -35), (440, 60)), "Unlock the golden rewards", 34),
        button("Buy", rect((330, 0), (280, 110)), GREEN, "$0.00", 46)])
    return node("StorePassRoot", FULL, [{"type": "StorePassRoot", "fields": {"height": 300, "item": "Item"}}],
                [item])


STORE_PANEL = {"rect": FULL, "components": [
    # A plain colour: the dimming sprite is black and would darken the tint to black.
    image("", [0.93, 0.9, 0.84, 1], catches=True),
    {"type": "StorePanel", "fields": {"_scrollView": "", "_titleBg": "TitleBg"}},
    {"type": "StoreScrollView", "fields": {
        "list": "List", "blendRoot": "Prefabs/Store/StoreBlendRoot",
        "blendRoot_check": "Prefabs/Store/StoreBlendRootCheck", "adRoot": "Prefabs/Store/StoreAdRoot",
        "goldRoot": "Prefabs/Store/StoreGoldRoot", "propRoot": "Prefabs/Store/StorePropRoot", "passRoot": "Prefabs/Store/StorePassRoot"}}],
    "children": [
        node("TitleBg", rect((0, -80), (0, 160), (0, 1), (1, 1)), [image(PANEL)],
             [text("Title", FULL, "Store", 72)]),
        node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -90],
                      "sizeDelta": [-40, -220]},
             [{"type": "RectMask"}, {"type": "TouchArea"}, {"type": "RecyclingScrollList", "fields": {
                 "axis": "Vertical", "spacing": 20, "defaultItemSize": 400}}])]}

TEMPLATES = {
    "Prefabs/StorePanel": STORE_PANEL,
    "Prefabs/Store/StoreAdRoot": ad_root(),
    "Prefabs/Store/StoreBlendRoot": blend_root("StoreBlendRoot", 3),
    "Prefabs/Store/StoreBlendRootCheck": blend_root("StoreBlendRootCheck", 4),
    "Prefabs/Store/StoreGoldRoot": gold_root(),
    "Prefabs/Store/StorePropRoot": prop_root(),
    "Prefabs/Store/StorePassRoot": pass_root(),
}


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
