#pragma once
// Content tests of the mechanism props: their real templates, with settings changed before
// they wake as a level file would change them.
#include <functional>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/content/ContentTestWorld.h"

class PropsTestWorld : public ContentTestWorld {
protected:
    // The template built under a sleeping holder, tweaked, then woken.
    template <class T>
    T* Staged(const std::string& templatePath, Vector2 at, const std::function<void(T&)>& tweak) {
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        std::shared_ptr<Prefab> prefab = Prefab::LoadTemplate(templatePath);
        EXPECT_NE(prefab, nullptr) << templatePath;
        if (!prefab) return nullptr;
        GameObject* go = Instantiate(prefab, holder->transform());
        go->transform()->SetPosition(at);
        T* component = go->GetComponent<T>();
        EXPECT_NE(component, nullptr) << templatePath;
        if (component && tweak) tweak(*component);
        holder->SetActive(true);
        return component;
    }

    // A small ball on a layer, flying without gravity.
    static Rigidbody2D* Ball(const std::string& layer, Vector2 at, Vector2 velocity,
                             float radius = 0.1f) {
        GameObject* go = GameObject::Create(layer + "Ball");
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        body->SetVelocity(velocity);
        return body;
    }

    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& p : Audio().played())
            if (p.clip.find(clip) != std::string::npos) ++n;
        return n;
    }
};
