#pragma once
#include <string>

#include "engine/data/DataReadContext.h"
#include "engine/data/Prefab.h"

// Turns the JSON of a template or scene into the flat node list of a Prefab: component types and
// fields looked up once, nested templates copied in with their overrides applied. Every problem
// is logged with the file and JSON path and leaves out only what it concerns.
class PrefabCompiler {
public:
    explicit PrefabCompiler(Prefab& target);

    void CompileTemplate(const ordered_json& root);
    void CompileScene(const ordered_json& root);

    // Marks a template as being loaded, so that a template nesting itself (directly or not) is
    // refused instead of expanded forever.
    class LoadGuard {
    public:
        explicit LoadGuard(const std::string& resourcePath);
        ~LoadGuard();
        LoadGuard(const LoadGuard&) = delete;
        LoadGuard& operator=(const LoadGuard&) = delete;
    };

private:
    static constexpr int kOwnScope = -2;  // paths start at the object being compiled

    int CompileObject(const ordered_json& obj, int parent, int scope, const std::string& path,
                      int depth, const std::string& defaultName);
    int CompileInstance(const ordered_json& obj, int parent, int scope, const std::string& path,
                        int depth);
    void CompileComponent(int node, const ordered_json& c, int scope, const std::string& path,
                          bool merge);
    void CompileComponents(int node, const ordered_json& list, int scope, const std::string& path,
                           bool merge);
    void CompileOverride(int node, const ordered_json& overrides, int scope,
                         const std::string& path);
    // False for a key that is not one of the object's own settings.
    bool ApplyObjectKey(int node, const std::string& key, const ordered_json& value,
                        const std::string& path);
    void Error(const std::string& path, const std::string& message);

    Prefab& p_;
    DataReadContext ctx_;
};
