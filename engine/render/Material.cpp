/*
 * Keeps shader settings as a short list of name and value pairs searched in order; reads go
 * through Find, and writes update the first match or append.
 */
#include "engine/render/Material.h"

#include "engine/data/Reflect.h"

void Material::FloatProperty::Reflect(TypeBuilder<FloatProperty>& b) {
    b.Field("name", &FloatProperty::name).Field("value", &FloatProperty::value);
}

void Material::Reflect(TypeBuilder<Material>& b) {
    b.Field("shader", &Material::shader).Field("floats", &Material::floats);
}

// Copies field by field, so a field added to Material must be added here too.
std::shared_ptr<Material> Material::CreateCopy(const Material& source) {
    auto copy = CreateInstance<Material>();
    copy->SetName(source.name());
    copy->shader = source.shader;
    copy->floats = source.floats;
    return copy;
}

const Material::FloatProperty* Material::Find(std::string_view name) const {
    for (const FloatProperty& f : floats) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

bool Material::HasFloat(std::string_view name) const {
    return Find(name) != nullptr;
}

// Use HasFloat to tell a stored 0 from a missing name.
float Material::GetFloat(std::string_view name) const {
    const FloatProperty* f = Find(name);
    return f ? f->value : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    for (FloatProperty& f : floats) {
        if (f.name == name) {
            f.value = value;
            return;
        }
    }
    // Appending may move the list, so pointers from Find don't survive it.
    floats.push_back({std::string(name), value});
}
