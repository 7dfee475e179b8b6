/*
 * Gives the UI component classes the text names by which the registry knows them. Box is entered
 * first, and each later entry declares through Needs that it depends on the component of that
 * name. The type and the string on a line are separate arguments, so nothing but care keeps them
 * in step.
 */
#include "engine/ui/WidgetComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/Line.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace vask {

void RegisterWidgetComponents(ComponentRegistry& registry) {
    registry.Add<Box>("Box");
    registry.Add<Screen>("Screen").Needs("Box");
    // Needs takes plain text, which must match the string Box was added under; a misspelling here
    // would still compile.
    registry.Add<Row>("Row").Needs("Box");
    registry.Add<Column>("Column").Needs("Box");
    registry.Add<Grid>("Grid").Needs("Box");
    registry.Add<Frame>("Frame").Needs("Box");
    registry.Add<Image>("Image").Needs("Box");
    registry.Add<Label>("Label").Needs("Box");
    registry.Add<Blocker>("Blocker").Needs("Box");
    registry.Add<Button>("Button").Needs("Box");
    registry.Add<Slider>("Slider").Needs("Box");
    registry.Add<Toggle>("Toggle").Needs("Box");
    registry.Add<TextInput>("TextInput").Needs("Box");
    registry.Add<ScrollView>("ScrollView").Needs("Box");
    registry.Add<Joystick>("Joystick").Needs("Box");
}

}  // namespace vask
