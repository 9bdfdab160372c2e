#pragma once
#include <string>
#include <vector>

namespace yr {

class ActionRegistry;
class BuildContext;
class Content;

// A content file a feature reads; a required one must be in the content folder.
struct ContentFile {
    std::string name;  // without ".json"
    bool required = false;
};

// One subsystem of the game as the scene builder sees it: the content files it owns, the
// store keys it claims, the operations it lets buttons and content call, and what it puts
// into the scene. The builder walks the features in one fixed order, so the order of the
// list is the order in which their objects are created and awoken.
class Feature {
  public:
    virtual ~Feature() = default;

    virtual const char* Name() const = 0;
    virtual std::vector<ContentFile> ContentFiles() const { return {}; }
    // Store keys this subsystem reads and writes, and its per-smithy key suffixes.
    virtual std::vector<std::string> StoreKeys() const { return {}; }
    virtual std::vector<std::string> SmithyKeySuffixes() const { return {}; }

    virtual void RegisterActions(ActionRegistry& registry) { (void)registry; }
    // Parses the feature's own files before anything is built; throws ContentError.
    virtual void ReadContent(const Content& content) { (void)content; }
    virtual void Build(BuildContext& context) = 0;
    // After every feature has built: lay out what later features attached.
    virtual void Finish(BuildContext& context) { (void)context; }
};

}  // namespace yr
