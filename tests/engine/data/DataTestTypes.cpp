/*
 * Describes the test types to the reflection system by tying JSON names to member pointers, and
 * registers them under the names that templates use. RegisterTestTypes is the entry point, and
 * fixtures call it before any content is loaded, since a "type" such as Tests.Counter has to be
 * known by then.
 */
#include "tests/engine/data/DataTestTypes.h"

#include "engine/data/Data.h"
#include "engine/data/Reflect.h"

namespace datatest {

void Inner::Reflect(TypeBuilder<Inner>& b) {
    b.Field("count", &Inner::count).Field("label", &Inner::label);
}

void Counter::Reflect(TypeBuilder<Counter>& b) {
    // The log in calls and the flag sawBuddyAtAwake are not listed, so they are test state and not
    // part of the content.
    b.Field("label", &Counter::label)
        .Field("total", &Counter::total)
        .Field("buddy", &Counter::buddy)
        .Field("other", &Counter::other)
        .Method("Add", &Counter::Add)
        .Method("Ping", &Counter::Ping)
        .Method("Scale", &Counter::Scale)
        .Method("Toggle", &Counter::Toggle)
        .Method("Say", &Counter::Say)
        .Method("Aim", &Counter::Aim)
        .Method("Meet", &Counter::Meet)
        .Method("Boom", &Counter::Boom);
}

void Clicker::Reflect(TypeBuilder<Clicker>& b) {
    b.Field("onClick", &Clicker::onClick)
        .Field("onValue", &Clicker::onValue)
        .Field("onAim", &Clicker::onAim)
        .Field("counter", &Clicker::counter)
        .Field("events", &Clicker::events)
        .Method("Click", &Clicker::Click);
}

void Stats::Reflect(TypeBuilder<Stats>& b) {
    b.Field("level", &Stats::level)
        .Field("speed", &Stats::speed)
        .Field("names", &Stats::names)
        .Field("spawn", &Stats::spawn)
        .Field("next", &Stats::next);
}

void BossStats::Reflect(TypeBuilder<BossStats>& b) {
    // Base brings in the fields of Stats, so they need not be listed again for the derived type.
    b.Base<Stats>().Field("phases", &BossStats::phases);
}

void AllKinds::Reflect(TypeBuilder<AllKinds>& b) {
    // JSON is written in this order, and a test in JsonUtilityTest.cpp pairs the saved keys with
    // its cases by position. A field added here needs a case at the same place there.
    b.Field("flag", &AllKinds::flag)
        .Field("number", &AllKinds::number)
        .Field("big", &AllKinds::big)
        .Field("huge", &AllKinds::huge)
        .Field("ratio", &AllKinds::ratio)
        .Field("precise", &AllKinds::precise)
        .Field("text", &AllKinds::text)
        .Field("size", &AllKinds::size)
        .Field("otherSize", &AllKinds::otherSize)
        .Field("v2", &AllKinds::v2)
        .Field("v3", &AllKinds::v3)
        .Field("tint", &AllKinds::tint)
        .Field("list", &AllKinds::list)
        .Field("records", &AllKinds::records)
        .Field("inner", &AllKinds::inner)
        .Field("prefab", &AllKinds::prefab)
        .Field("note", &AllKinds::note)
        .Field("stats", &AllKinds::stats)
        .Field("object", &AllKinds::object)
        .Field("counter", &AllKinds::counter)
        .Field("onEvent", &AllKinds::onEvent)
        .Field("onValue", &AllKinds::onValue);
}

void RegisterTestTypes() {
    // The registry is shared by the whole process and this function runs for test after test, so
    // the same names are registered repeatedly.
    TypeRegistry& r = TypeRegistry::Instance();
    RegisterDataTypes(r);
    // With these names JSON may give a Size as "Huge" or as 2; it is written back as the number.
    r.RegisterEnum<Size>({{"Small", Size::Small}, {"Big", Size::Big}, {"Huge", Size::Huge}});
    r.Register<Inner>("Tests.Inner");
    r.Register<Counter>("Tests.Counter");
    r.Register<Clicker>("Tests.Clicker");
    r.Register<Stats>("Tests.Stats");
    r.Register<BossStats>("Tests.BossStats");
    r.Register<AllKinds>("Tests.AllKinds");
}

}  // namespace datatest
