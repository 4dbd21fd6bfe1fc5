/*
 * Builds the settings bar and the settings panel in code and registers each twice, under a game
 * key and a lobby key. Both forms share one layout; they differ only in the isLobby flag the
 * builder sets on the view. Small helpers make the rows and return the component that the view has
 * to keep. Labels and pictures without a field in the view are fixed decoration.
 */
#include "game/ui/lobby/SettingsTemplates.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/ui/ScreenTemplateKit.h"
#include "game/ui/game/SettingsPanelScreensView.h"
#include "game/ui/game/SettingsScreensView.h"
#include "game/ui/lobby/SliderView.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

namespace sv {
namespace {

using namespace screen_templates;

constexpr float kBarButton = 130.0f;

// A row of round buttons along the top right: home, settings, remove ads, shop.
void BuildBar(ObjectBuilder& t, SettingsScreensView& view, bool isLobby) {
    // The same four buttons are built in both forms; this flag is all that tells the view which
    // one it is in.
    view.isLobby = isLobby;
    const ObjectBuilder bar = Widget(t, "Bar", {{1.0f, 1.0f}, {-330.0f, -260.0f}, {600.0f, 150.0f}});
    // Each x is measured from the bar's left edge. The steps of 150 fill its width of 600 with
    // four buttons, and a button of 130 leaves 20 to the next.
    auto button = [&bar](const char* name, float x, const char* label) {
        return &LabelledButton<ButtonBase>(bar, name, {{0.0f, 0.5f}, {x, 0.0f}, {kBarButton, kBarButton}},
                                           kButtonGrey, label, 26.0f);
    };
    view.homeButton = button("HomeButton", 75.0f, "HOME");
    view.settingsButton = button("SettingsButton", 225.0f, "SETTINGS");
    view.removeAdsButton = button("RemoveAdsButton", 375.0f, "NO ADS");
    view.shopButton = button("ShopButton", 525.0f, "SHOP");
}

// A labelled on/off switch with its check mark.
Toggle& BuildToggle(const ObjectBuilder& parent, const char* name, float y, const char* label) {
    const ObjectBuilder row = Widget(parent, name, {{0.5f, 1.0f}, {0.0f, y}, {760.0f, 110.0f}});
    Label(Widget(row, "Label", {{0.0f, 0.5f}, {250.0f, 0.0f}, {480.0f, 100.0f}}), label, 44.0f,
          TextAnchor::MiddleLeft);
    const ObjectBuilder box = Widget(row, "Toggle", {{1.0f, 0.5f}, {-70.0f, 0.0f}, {100.0f, 100.0f}});
    Picture(box, kButtonGrey).raycastTarget = true;
    auto& toggle = box.Add<Toggle>();
    // The toggle shows and hides this picture with its value; the grey box behind it stays visible
    // and takes the taps.
    toggle.graphic = &Picture(Widget(box, "Check", {{0.5f, 0.5f}, {}, {70.0f, 70.0f}}), kButtonGreen);
    return toggle;
}

SliderView& BuildSlider(const ObjectBuilder& parent, float y) {
    const ObjectBuilder row = Widget(parent, "Sound", {{0.5f, 1.0f}, {0.0f, y}, {760.0f, 110.0f}});
    Label(Widget(row, "Label", {{0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 100.0f}}), "SOUND", 44.0f,
          TextAnchor::MiddleLeft);
    const ObjectBuilder track = Widget(row, "Slider", {{1.0f, 0.5f}, {-250.0f, 0.0f}, {480.0f, 50.0f}});
    Picture(track, kBarBack).raycastTarget = true;
    auto& slider = track.Add<Slider>();
    // The fill starts with no width because the slider sizes it, and moves the handle, through the
    // two rects assigned here.
    const ObjectBuilder fill = Widget(track, "Fill", {{0.0f, 0.5f}, {}, {0.0f, 50.0f}});
    Picture(fill, kBarFill);
    slider.fillRect = static_cast<RectTransform*>(fill.transform());
    const ObjectBuilder handle = Widget(track, "Handle", {{0.0f, 0.5f}, {}, {70.0f, 70.0f}});
    Picture(handle, kButtonYellow);
    slider.handleRect = static_cast<RectTransform*>(handle.transform());
    // The view sits on the row and the slider on the track inside it. SliderView::Awake adds its
    // listener only if the slider is already assigned, so the pointer must be set before Awake
    // runs.
    auto& view = row.Add<SliderView>();
    view.slider = &slider;
    return view;
}

// The panel: sound, haptics and notifications, privacy and restore, the player's id, and the
// two ways to close (the background and the cross).
void BuildPanel(ObjectBuilder& t, SettingsPanelScreensView& view, bool isLobby) {
    view.isLobby = isLobby;
    // The background is itself a button and is built before the panel, so the panel lies over it
    // and only taps outside the panel close the settings.
    view.closeBGButton = &LabelledButton<ButtonBase>(t, "Background", {{0.5f, 0.5f}, {}, {1080.0f, 1920.0f}},
                                                     kPanelDark, "", 10.0f);
    const ObjectBuilder panel = Widget(t, "Panel", {{0.5f, 0.5f}, {}, {900.0f, 1200.0f}});
    // As a raycast target the panel absorbs taps between its controls, which would otherwise reach
    // the background and close it.
    Picture(panel, kPanel).raycastTarget = true;
    Label(Widget(panel, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 100.0f}}), "SETTINGS", 64.0f);
    view.closeButton = &LabelledButton<ButtonBase>(panel, "CloseButton", {{1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f}},
                                                   kButtonRed, "X");
    // The three rows are 110 high and 130 apart, which leaves 20 between them.
    view.soundSlider = &BuildSlider(panel, -230.0f);
    view.hapticToggle = &BuildToggle(panel, "Haptics", -360.0f, "HAPTICS");
    view.notificationsToggle = &BuildToggle(panel, "Notifications", -490.0f, "NOTIFICATIONS");
    // The toggle's parent is its whole row, so hiding this object removes the label along with the
    // switch.
    view.notificationsObj = view.notificationsToggle->transform()->parent()->gameObject();
    view.privacyButton = &LabelledButton<ButtonBase>(panel, "PrivacyButton", {{0.5f, 1.0f}, {0.0f, -640.0f}, {600.0f, 110.0f}},
                                                     kButtonYellow, "PRIVACY SETTINGS");
    view.restoreButton = &LabelledButton<ButtonBase>(panel, "RestoreButton", {{0.5f, 1.0f}, {0.0f, -780.0f}, {600.0f, 110.0f}},
                                                     kButtonGreen, "RESTORE PURCHASES");
    const ObjectBuilder id = Widget(panel, "PlayerId", {{0.5f, 0.0f}, {0.0f, 180.0f}, {800.0f, 90.0f}});
    Picture(id, kPanelDark).raycastTarget = true;
    // The button is on the box around the id, so a tap anywhere in the box counts, not just one on
    // the text.
    view.satoriIdButton = &id.Add<ButtonBase>();
    view.satoriIdText = &Label(Widget(id, "Id", {{0.5f, 0.5f}, {}, {780.0f, 80.0f}}), "", 30.0f);
    view.configTestText = &Label(Widget(panel, "Config", {{0.5f, 0.0f}, {0.0f, 80.0f}, {800.0f, 60.0f}}), "", 28.0f);
}

}  // namespace

void RegisterSettingsTemplates() {
    RegisterScreen<SettingsScreensView>(GameScreens::Settings, [](ObjectBuilder& t, SettingsScreensView& v) {
        BuildBar(t, v, false);
    });
    // This replaces the bare lobby bar from RegisterLobbyScreenTemplates, provided it runs
    // afterwards.
    RegisterScreen<SettingsScreensView>(LobbyScreens::Settings, [](ObjectBuilder& t, SettingsScreensView& v) {
        BuildBar(t, v, true);
    });
    RegisterScreen<SettingsPanelScreensView>(
        GameScreens::SettingsPanel, [](ObjectBuilder& t, SettingsPanelScreensView& v) { BuildPanel(t, v, false); });
    RegisterScreen<SettingsPanelScreensView>(
        LobbyScreens::SettingsPanel, [](ObjectBuilder& t, SettingsPanelScreensView& v) { BuildPanel(t, v, true); });
}

}  // namespace sv
