/*
 * Composes dialog number fields: an optional label, the field itself and an optional unit are
 * placed from left to right, and each step starts where the width returned by the previous one
 * ends. Most fields pass through Number_Item, which turns the three-way state into a colour and an
 * enable cell, adds the editor and records the widget box. Scaled fields register their unit
 * factor first, and int fields hand over a double shadow in place of the int. The density field
 * goes to the view area directly, with fixed limits and a clamping callback.
 */
#include "dialog/widgets/number_fields.h"

#include <cstdio>

#include "dialog/canvas/palettes.h"
#include "dialog/messages/message_output.h"
#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/geometry/rounding.h"
#include "host/base/cp850.h"
#include "host/pixels.h"

namespace {

constexpr double kDensityMin = 500, kDensityMax = 2200;

// The common rule of the state-following fields; 0 when nothing was added.
int Number_Item(int x, int y, double *value, int c, const char *format, int colour, int *state) {
    // A refused field reports width 0, so a labelled field still places its unit directly after
    // the label.
    if (currentWidgetArea < 0 || c <= 0 || !value) return 0;
    // A null state counts as 0: grey and not editable. State 1 is the editable one, and -1 shows
    // the value without letting it be edited.
    const int st = state ? *state : 0;
    int *cell = &neverEnabledCell;
    // The background goes down before the number, which would otherwise be covered. The cell stays
    // neverEnabledCell, so the value is only displayed.
    if (st == -1) {
        colour = Lighten_Colour(colour, 40);
        widgetFillColour = Get_Display_Only_Background();
        Draw_World_Rectangle(x, y + 5, x + c * 8 + 14, y - 13);
    } else if (st == 1) {
        cell = &alwaysEnabledCell;
    } else {
        colour = Widget_Grey();
    }
    Add_View_Number_Field(currentWidgetArea, x + 7, y, value, format, widgetFontFlags & kFontStyleBits,
                          colour, cell);
    // The box spans the same c * 8 + 15 pixels as the returned width: 6 characters give 63.
    Set_Last_Widget_Box(x, y - 13, x + c * 8 + 15, y + 5, st);
    return c * 8 + 15;
}

struct Format {
    char text[32];
    // Builds the printf format from width and precision: c = 8 and decimals = 1 give "%8.1f".
    Format(int c, int decimals) { std::snprintf(text, sizeof text, "%%%d.%df", c, decimals); }
};

// The unit label 3 pixels after a field, grey while disabled.
int Unit_Label(int x, int y, const char *unit, int *state) {
    // Without a unit the 3 pixel gap is dropped too. A display-only state of -1 counts as enabled
    // here, a null state as disabled.
    if (!unit || !*unit || currentWidgetArea < 0) return 0;
    return 3 + Put_Label(x + 3, y, unit, state && *state != 0);
}

} // namespace

// The 79 returned is the common field width for 8 characters, 8 * 8 + 15. A null enabled pointer
// gives the normal text colour here, whereas a null state greys the other fields.
int Add_Density_Field(int x, int y, double *value, int *enabled) {
    const Format f(8, 1);
    const int colour = (!enabled || *enabled) ? widgetTextColour : Widget_Grey();
    Add_Field_Limits(value, kDensityMin, kDensityMax);
    Add_View_Number_Field(currentWidgetArea, x + 7, y, value, f.text, widgetFontFlags & kFontStyleBits,
                          colour, enabled);
    Set_Field_Check_Callback(currentWidgetArea, Clamp_to_Field_Limits);
    return 79;
}

int Add_Number_Field(int x, int y, double *value, int c, int decimals, int *state) {
    const Format f(c, decimals);
    return Number_Item(x, y, value, c, f.text, widgetTextColour, state);
}

int Add_Coloured_Number_Field(int x, int y, double *value, int c, int decimals, int colour, int *state) {
    const int saved = widgetTextColour;
    // Add_Number_Field takes its colour from widgetTextColour, so the global is swapped for the
    // call and put back for the widgets that follow. In state 0 the field is grey whatever the
    // colour.
    widgetTextColour = colour;
    const int result = Add_Number_Field(x, y, value, c, decimals, state);
    widgetTextColour = saved;
    return result;
}

int Add_Scaled_Number_Field(int x, int y, double *value, double factor, int c, int decimals, int *state) {
    // The condition repeats the one in Number_Item, so that no scale is registered for a field
    // that is then refused.
    if (value && currentWidgetArea >= 0 && c > 0) Add_Unit_Scale(value, factor);
    return Add_Number_Field(x, y, value, c, decimals, state);
}

int Add_Int_Field(int x, int y, int *value, int c, int *state) {
    if (!value) return 0;
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", c);
    // The field edits the double, and the int is brought up to date from it each time the field is
    // added.
    double *shadow = Get_Int_Shadow(value);
    *value = Written_Back_Int(*shadow, *value);
    return Number_Item(x, y, shadow, c, format, widgetTextColour, state);
}

int Add_Limited_Int_Field(int x, int y, int *value, int c, int minimum, int maximum, int *state) {
    if (!value) return 0;
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", c);
    double *shadow = Get_Int_Shadow(value);
    // The limits act on the shadow the field shows: with a maximum of 100, a shadow of 120 becomes
    // 100 before it is drawn.
    if (*shadow < minimum) *shadow = minimum;
    if (*shadow > maximum) *shadow = maximum;
    return Number_Item(x, y, shadow, c, format, widgetTextColour, state);
}

int Add_Labelled_Number_Field(int x, int y, const char *label, double *value, int c, int decimals,
                              const char *unit, int *state) {
    int fieldX = x;
    if (label && *label) {
        if (currentWidgetArea >= 0) {
            const int colour = (state && *state == 0) || !state ? Widget_Grey() : widgetTextColour;
            Add_View_Text(currentWidgetArea, x, y, label, widgetFontFlags, colour, 0);
            Pop_RFont(widgetFontFlags & ~kFontStyleBits);
            const int w = Get_Markup_Text_Width(label);
            Push_RFont();
            // A label 40 pixels wide puts an unstyled field at x + 46 and a styled one at x + 48.
            // An unmeasurable label still keeps some distance.
            fieldX = x + (w <= 0 ? 5 : w + 8) - ((widgetFontFlags & kFontStyleBits) ? 0 : 2);
        } else {
            fieldX = x + 3;
        }
    }
    const int field = Add_Number_Field(fieldX, y, value, c, decimals, state);
    const int end = fieldX + field;
    return end + Unit_Label(end, y, unit, state) - x;
}

int Add_Indexed_Number_Field(int x, int y, const char *symbol, const char *index, double *value,
                             double factor, int c, int decimals, const char *unit, int *state) {
    int fieldX = x;
    if (symbol && *symbol && currentWidgetArea >= 0)
        fieldX = x + Put_Indexed_Label(x, y, symbol, index, state) + 3;
    const int field = Add_Scaled_Number_Field(fieldX, y, value, factor, c, decimals, state);
    const int end = fieldX + field;
    return end + Unit_Label(end, y, unit, state) - x;
}

int Add_Checked_Number_Field(int x, int y, double *value, double factor, int c, int decimals, double minimum,
                             double maximum, const char *name, int *state) {
    if (!value) return 0;
    const int result = Add_Scaled_Number_Field(x, y, value, factor, c, decimals, state);
    if (name) {
        // The warning is formatted here once, the name as data and the limit
        // as a number; the finished text goes on as data.
        char message[600];
        // The excess is rounded to the shown decimals first. With a maximum of 10 and one decimal,
        // 10.04 gives no hint but 10.06 does; both are then set to 10. The limits are compared
        // with the value as stored, without the factor.
        if (Round_to_Decimals(*value - maximum, decimals) > 0)
            std::snprintf(message, sizeof message, "%s darf den Wert %.*f nicht überschreiten"_cp, name,
                          decimals, maximum);
        else if (Round_to_Decimals(*value - minimum, decimals) < 0)
            std::snprintf(message, sizeof message, "%s darf den Wert %.*f nicht unterschreiten"_cp, name,
                          decimals, minimum);
        else
            message[0] = 0;
        if (message[0]) Output_Hint_in_Mode(0, "%s", message);
    }
    if (*value < minimum) *value = minimum;
    if (*value > maximum) *value = maximum;
    return result;
}
