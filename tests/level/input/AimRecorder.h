#pragma once
// An aim listener that writes down what it hears, with the frame it heard it in.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

struct AimCall {
    char kind;  // 'B'egin, 'U'pdate, 'E'nd
    Vector3 aim;
    int64_t frame = 0;
};

class AimRecorder : public MonoBehaviour, public IAimListener {
public:
    std::vector<AimCall> calls;
    // When set, every call also notes the recorder's object name there, in hearing order.
    std::vector<std::string>* journal = nullptr;

    void OnAimBegin(Vector3 aim) override { Note('B', aim); }
    void OnAimUpdate(Vector3 aim) override { Note('U', aim); }
    void OnAimEnd(Vector3 aim) override { Note('E', aim); }

    std::string Kinds() const {
        std::string kinds;
        for (const AimCall& c : calls) kinds += c.kind;
        return kinds;
    }

private:
    void Note(char kind, Vector3 aim) {
        calls.push_back({kind, aim, Time::frameCount()});
        if (journal) journal->push_back(name() + " " + kind);
    }
};
