/*
 * Checks template paths while fields are read, and later turns such a path into live objects under
 * a parent.
 */
#include "engine/content/Template.h"

#include "base/json/JsonReader.h"
#include "engine/content/TemplateLibrary.h"

namespace vask {

void ReadJson(JsonReader& reader, const Json& json, TemplatePath& value) {
    value.path = json.string();
    if (json.IsNull() || !reader.Expect(json.IsString(), "the path of a template")) return;
    // Only tells whether the template exists; a fault in its content shows when it is built.
    if (!TemplateLibrary::Get().Has(value.path)) reader.Fail(fmt::format("unknown template \"{}\"", value.path));
}

SceneObject* InstantiateObject(const TemplatePath& original, SceneObject& parent, std::optional<Vec2> position) {
    Result<std::unique_ptr<SceneObject>> built = TemplateLibrary::Get().Build(original.path);
    if (!built) {
        LogError("{}", built.error().message);
        return nullptr;
    }
    // The position is set before Adopt wakes the object, and converted because localPosition is
    // relative to the parent. Without one, the template's own position stays.
    if (position) (*built)->localPosition = parent.WorldPose().ToLocal(*position);
    return &parent.Adopt(std::move(*built));
}

}  // namespace vask
