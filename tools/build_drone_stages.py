#!/usr/bin/env python3
"""Writes the drone and block stages (world 8 of both ages) from the stage plans below.

Each stage is planned by hand in the age's room (see tools/build_mechanism_stages.py for its
measures) around the props that come and go: drones that carry or shield, blocks dropped or
taken away by a button, blocks and blockades on a timeline, glue and the mole. The output is the
same bytes for the same plans.

Usage: tools/build_drone_stages.py            writes the stages
       tools/build_drone_stages.py --check    exits 1 when a written file would change
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build_mechanism_stages as mech  # noqa: E402
from build_mechanism_stages import GROUND, WALL, call  # noqa: E402

WORLD = 8


class Stage(mech.Stage):
    def template(self):
        t = super().template()
        t["name"] = f"Level{WORLD}_{self.stage}"
        t["components"][0]["currentWorldId"] = WORLD
        return t

    def drone(self, name, x, y, velocity=(0, 0), mass=None):
        """A drone hovering in place (or flying at `velocity`); a heavy one carries a load."""
        components = [{"type": "BalloonBehaviour", "balloonVelocity": list(velocity)}]
        if mass is not None:
            components.insert(0, {"type": "Rigidbody2D", "mass": mass})
        return self.prop(name, "Drone", x, y, components=components)

    def patrol(self, drone, axis, speed, delay, half):
        """Turns the drone's velocity on `axis` ("X" or "Y") to -speed after `delay` seconds,
        then back and forth every `half` seconds, by a timer on the drone."""
        entry = next(o for o in self.objects if o["name"] == drone)
        method = "SetVelocity" + axis
        entry["components"].append(
            {"type": "TimeTrigger", "initialDelay": delay, "enableTime": half,
             "cooldownTime": half,
             "OnTriggerRise": [call(drone, "BalloonBehaviour", method, -speed)],
             "OnTriggerDown": [call(drone, "BalloonBehaviour", method, speed)]})
        return self

    def button(self, name, x, y, *actions):
        return self.prop(name, "Button", x, y,
                         components=[{"type": "ButtonBehaviour", "linkedAction": list(actions)}])

    def block(self, name, kind, x, y, size=(1, 1), components=None):
        """A block of `kind` (AppearingBlock, SpawningBlock, ...) stretched to `size`."""
        w, h = size
        points = [[-w / 2, -h / 2], [w / 2, -h / 2], [w / 2, h / 2], [-w / 2, h / 2]]
        shaped = [{"type": "BoxCollider2D", "size": [w, h]},
                  {"type": "SpriteShapeController", "points": points}]
        return self.prop(name, kind, x, y, components=shaped + (components or []))


PLANS = []


def plan(age, stage, hero, **at):
    s = Stage(age, stage, hero, **at)
    PLANS.append(s)
    return s


# ---------------------------------------------------------------------------------------------
# Prehistory

# The drone's load: the enemy waits in a stone hut whose roof has a hole; a heavy drone hovers
# over the hole, plugging it, with a boulder on its back. Shoot the drone and the boulder falls.
(plan("Prehistory", 1, "GunHero")
 .ledge("HutWall", 1.8, 2.2, -2.2, 3.3)
 .ledge("RoofLeft", 1.8, 2.45, -1.9, 0.3)
 .ledge("RoofRight", 3.55, WALL, -1.9, 0.3)
 .enemy("Enemy", 3.0)
 .drone("Drone", 3.0, -1.61, mass=40)
 .prop("Boulder", "Boulder", 3.0, -0.98, scale=[0.7, 0.7]))

# The mole keeps the door: the enemy's hut is open only by a low door, and the mole stands in it,
# always out of the ground. Hit, it ducks for two seconds.
(plan("Prehistory", 2, "GunHero")
 .ledge("DoorWall", 1.5, 1.9, 0.0, 3.6)
 .ledge("Roof", 1.5, WALL, 0.3, 0.3)
 .enemy("Enemy", 3.0)
 .prop("Mole", "Mole", 1.7, GROUND,
       components=[{"type": "TimeTrigger", "riseOnStart": True, "alwaysRise": True,
                    "cooldownTime": 2}]))

# Stick and throw again: the enemy stands at the back of a deep cave high on the far wall (low
# enough to stay clear of the restart button), its low mouth shut to the steep throw that climbs
# so high from the floor; a glue patch on the wall behind the hero catches him half-way up for a
# flatter second throw.
(plan("Prehistory", 3, "LuchadorHero")
 .prop("Glue", "Glue", -3.75, 3.0, rotation=90, scale=[0.6, 1])
 .ledge("EnemyLedge", 1.0, WALL, 3.6, 0.4)
 .ledge("CaveLip", 1.0, 2.0, 7.3, 2.6)
 .enemy("Enemy", 2.9, 3.6))

# ---------------------------------------------------------------------------------------------
# Middle Age

# Drop the block: the enemy is shut in under a lid; a button high on a shelf takes the lid away
# and drops the block hanging over it.
(plan("MiddleAge", 1, "GunHero")
 .ledge("HutWall", 1.9, 2.3, -2.6, 2.9)
 .block("Lid", "DespawningBlock", 3.05, -2.45, size=(1.9, 0.3),
        components=[{"type": "Rigidbody2D", "bodyType": "Static"}])
 .enemy("Enemy", 3.0)
 .block("Dropper", "SpawningBlock", 3.05, 2.0, size=(0.9, 0.9))
 .ledge("Shelf", -1.0, 0.4, 1.5, 0.3)
 .button("Button", -0.3, 1.65,
         call("Dropper", "SpawningBlockBehaviour", "spawnBlock"),
         call("Lid", "DespawningBlockBehaviour", "DespawnObject")))


# Blocks on a timeline: the shelf enemy's door opens and shuts every second and a half; the
# floor enemy's blockade sinks for three seconds when the button on the floor is hit.
(plan("MiddleAge", 2, "GunHero")
 .ledge("HutWall", 1.9, 2.3, -2.6, 0.5)
 .ledge("HutRoof", 1.9, WALL, -2.3, 0.3)
 .prop("Blockade", "Blockade", 2.1, GROUND)
 .enemy("FloorEnemy", 3.1)
 .ledge("Shelf", 2.2, WALL, 1.5, 0.4)
 .ledge("ShelfRoof", 2.2, WALL, 4.4, 0.3)
 .block("Door", "TimedBlock", 2.4, 2.8, size=(0.4, 2.6),
        components=[{"type": "AppearingPhysicalObject", "startAppeared": True}])
 .enemy("ShelfEnemy", 3.3, 1.5)
 .button("Button", -1.5, GROUND + 0.15,
         call("Blockade", "RemovableBlockade", "HideBlockade")))

# The patrol: the enemy's hut has a window and a skylight. One drone flies up and down before
# the window, another to and fro over the skylight, and a third hovers high above with a
# boulder; a hostage waits outside.
(plan("MiddleAge", 3, "GunHero")
 .ledge("HutWall", 1.9, 2.3, -0.5, 1.2)
 .ledge("RoofLeft", 1.9, 2.4, -0.2, 0.3)
 .ledge("RoofRight", 3.3, WALL, -0.2, 0.3)
 .ledge("HutBase", 1.9, 2.3, -2.6, 2.9)
 .drone("WindowDrone", 0.7, -2.4, velocity=(0, 1))
 .drone("SkylightDrone", 2.425, 0.15, velocity=(0.57, 0))
 .drone("Carrier", 2.85, 3.5, mass=400)
 .prop("Boulder", "Boulder", 2.85, 4.13, scale=[0.7, 0.7])
 .place("Hostage", "Prefabs/Characters/Hostages/Hostage", -1.2, GROUND)
 .enemy("Enemy", 2.95)
 .patrol("WindowDrone", "Y", 1, 0.6, 1.2)
 .patrol("SkylightDrone", "X", 0.57, 0.75, 1.5))



def main():
    return mech.write_outputs(mech.stage_outputs(PLANS, WORLD), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
