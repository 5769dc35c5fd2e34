#pragma once
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"

class Object;
class GameObject;
class Component;

// What a reference value names before the field's type picks from it: an object of the same
// file by path (with an optional component), or a live object by instance id.
struct RefTarget {
    GameObject* gameObject = nullptr;
    Component* component = nullptr;
    Object* object = nullptr;
    bool IsNull() const { return !gameObject && !component && !object; }
};

// The read context of templates, scenes, data assets and clones. Errors name the file and the
// JSON path; references by path are resolved against the objects of the file being built.
class DataReadContext : public FieldReadContext {
public:
    // Set per value without copying; path then holds what the codecs append below the base.
    const std::string* fileName = nullptr;
    const std::string* basePath = nullptr;

    void Error(const std::string& message) override;
    std::string Where() const;

    // "" is the template's root, "A/B" a chain of child names below it; in a scene the first
    // name is a root object. Null when nothing is there or the file holds no objects.
    virtual GameObject* FindInFile(const std::string& path);
    // The clone of an original while cloning, otherwise the live object with that id.
    virtual Object* FindByInstanceId(int id);
    virtual const TypeInfo* FindType(const std::string& name);
    // An asset that a clone shares with its original but that has no resource path.
    virtual std::shared_ptr<void> CapturedAsset(size_t index);
};
