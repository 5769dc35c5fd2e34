/*
 * Shared ground for the physics tests: a fixture that runs the world, helpers that build simple
 * bodies, and a component that records callbacks. A test creates objects with Box, Ball or Wall,
 * attaches a ContactLog, advances with Steps and then queries the log. The recorded entries hold
 * copied names and values, so they can be read even after the objects they describe are gone.
 */
#pragma once
// A real physics world on the headless engine, one fixed step per frame.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

// Writes down every contact callback its object receives.
class ContactLog : public MonoBehaviour {
public:
    struct Entry {
        std::string kind;
        std::string other;
        Vector2 relativeVelocity;
        int contactCount = 0;
        // Filled only when contactCount is above 0; otherwise it keeps its default value.
        ContactPoint2D first;
    };
    std::vector<Entry> entries;

    int Count(std::string_view kind) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind;
        return n;
    }
    // Searches from the newest entry back and returns null when there is none of that kind. The
    // pointer goes into the vector, so it is valid only until entries grows or is cleared.
    const Entry* Last(std::string_view kind) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

    void OnCollisionEnter2D(const Collision2D& c) override { Add("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c); }
    void OnTriggerEnter2D(Collider2D* other) override { Note("trigger-enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("trigger-stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("trigger-exit", other); }

private:
    // Triggers report only the other collider, so velocity and contact data keep their defaults.
    void Note(const char* kind, Collider2D* other) {
        Entry e;
        e.kind = kind;
        e.other = other->name();
        entries.push_back(e);
    }
    void Add(const char* kind, const Collision2D& c) {
        Entry e;
        e.kind = kind;
        e.other = c.collider()->name();
        e.relativeVelocity = c.relativeVelocity();
        e.contactCount = c.contactCount();
        // An exit has no contact points, so the first one is read only if there is one.
        if (e.contactCount > 0) e.first = c.GetContact(0);
        entries.push_back(e);
    }
};

class PhysicsTestWorld : public ::testing::Test {
protected:
    PhysicsTestWorld() : t_(Options()) {
        // The log type is registered before any test adds one to an object.
        TypeRegistry::Instance().Register<ContactLog>("Tests.ContactLog");
        // The engine owns the world; world_ only points at it.
        world_ = t_.engine().AddModule(std::make_unique<PhysicsWorld2D>(t_.engine()));
    }

    static TestEngine::Options Options() {
        TestEngine::Options o;
        // Frame and fixed step have the same length, so Steps(n) runs n physics steps and 50 of
        // them make one second.
        o.frameSeconds = 0.02;
        return o;
    }

    void Steps(int n) { t_.Step(n); }

    // A body with a box, at pos.
    Rigidbody2D* Box(const std::string& name, Vector2 pos, Vector2 size = {1, 1},
                     RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        // The body is added before the collider, so the box belongs to it from the start.
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return rb;
    }

    // The body type is left at its default, which is dynamic. With the default radius a ball rests
    // with its centre 0.5 above a surface.
    Rigidbody2D* Ball(const std::string& name, Vector2 pos, float radius = 0.5f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return rb;
    }

    // A box collider without a body: static.
    BoxCollider2D* Wall(const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    TestEngine t_;
    PhysicsWorld2D* world_;
};
