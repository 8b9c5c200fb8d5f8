// The places of the theme sample that show one colour each, named as the
// Swing parts they stand for, so that a rendering by Swing itself can be
// compared with the sample place by place.
#pragma once

#include <QObject>

namespace tintwright::ui::sample {
Q_NAMESPACE

enum class Element {
    // Internal frames on the desktop.
    Desktop,
    ActiveFrameBorder,
    ActiveFrameBorderInner,
    ActiveTitleBar,
    ActiveTitleBumps,
    FrameButton,
    InactiveFrameBorder,
    InactiveFrameBorderInner,
    InactiveTitleBar,
    InactiveTitleBumps,
    // Menus.
    MenuBar,
    SelectedMenuTitle,
    OpenMenu,
    OpenMenuBorder,
    OpenMenuBorderInner,
    SelectedMenuItem,
    MenuSeparator,
    MenuSeparatorLight,
    MenuAccelerator,
    DisabledMenuText,
    // Controls.
    PanelBackground,
    ButtonFace,
    ButtonBorder,
    ButtonHighlight,
    PressedButtonFace,
    FocusRing,
    DisabledText,
    CheckBoxBox,
    CheckBoxBorder,
    TextField,
    TextFieldBorder,
    TextSelection,
    ComboBoxFace,
    ComboBoxBorder,
    SliderThumb,
    SliderTrack,
    ProgressBarFill,
    ProgressBarTrack,
    TitledBorderLine,
    // Tabs.
    TabAreaBackground,
    Tab,
    SelectedTab,
    TabBorder,
    TabHighlight,
    TabFocus,
    // The results table and its scroll bar.
    TableHeader,
    TableHeaderBorder,
    TableRow,
    TableAlternateRow,
    TableSelection,
    TableGrid,
    ScrollBarTrack,
    ScrollBarThumb,
    ScrollBarThumbDark,
    ScrollBarThumbLight,
    // The client's own panels.
    SearchPanel1,
    SearchPanel2,
    FilterTitleTop,
    FilterTitleBottom,
    PrivateIp,
    ResultSpeed,
    StatusLine,
    NotSharingLabel,
};
Q_ENUM_NS(Element)

} // namespace tintwright::ui::sample
