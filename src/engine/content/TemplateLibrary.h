#pragma once

#include <map>
#include <memory>

#include "base/Service.h"
#include "base/json/Json.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// Reads the files of object trees, each once, and builds dormant objects from them.
/// Paths are asset paths without ".json".
class TemplateLibrary : public Service<TemplateLibrary> {
public:
    bool Has(std::string_view path) const;

    /// The file as it is written.
    Result<const Json*> Source(std::string_view path);

    Result<std::unique_ptr<SceneObject>> Build(std::string_view path);

private:
    std::map<std::string, Json, std::less<>> sources_;
    std::map<std::string, Json, std::less<>> expanded_;
};

}  // namespace vask
