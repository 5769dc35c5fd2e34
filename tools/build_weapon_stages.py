#!/usr/bin/env python3
"""Writes the weapon stages (world 7, stages 1 and 2 of both ages) from the stage plans below.

Each stage is planned by hand as a list of placed templates in the age's room (floor top at
-5.5, ceiling underside at 7.3, side walls' inner faces at +-4): crates that blow up or break,
a wall that bullets wear down, a switch that fires a cannon, enemies that shoot back between the
hero's turns, and heroes throwing contact and cluster grenades. The output is the same bytes for
the same plans.

Usage: tools/build_weapon_stages.py            writes the stages
       tools/build_weapon_stages.py --check    exits 1 when a written file would change
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_mechanism_stages import GROUND, WALL, WORLDS_VISUALS, call  # noqa: E402
from build_mechanism_stages import Stage as MechanismStage  # noqa: E402
import build_mechanism_stages as mech  # noqa: E402

WORLD = 7
CRATE = 0.96  # side of the explosive and the breakable crate
WALL_HEIGHT = 3.0  # the breakable wall's collider


class Stage(MechanismStage):
    def crate(self, name, kind, x, bottom):
        """An explosive or breakable crate standing with its base at bottom."""
        return self.prop(name, kind, x, round(bottom + CRATE / 2, 3))

    def shooter(self, name, kind, x, y=GROUND, flip=False):
        fields = {"scale": [-1, 1]} if flip else {}
        return self.place(name, "Prefabs/Characters/Enemies/" + kind, x, y, **fields)

    def wall(self, name, x, bottom):
        return self.prop(name, "DestructibleWall", x, round(bottom + WALL_HEIGHT / 2, 3))

    def scheduler(self, **fields):
        """The turn keeper the shooters register with; it starts once the hero makes himself
        the target."""
        components = [dict({"type": "EnemyShootsManager"}, **fields)]
        self.objects.insert(1, {"name": "EnemyShootsManager", "components": components})
        return self

    def template(self):
        return {"name": f"Level{WORLD}_{self.stage}",
                "components": [{"type": "Skins.EnemiesSkinsSetter",
                                "worldsVisuals": WORLDS_VISUALS[self.age],
                                "currentWorldId": WORLD}],
                "children": self.objects}


PLANS = []


def plan(age, stage, hero, **at):
    s = Stage(age, stage, hero, **at)
    PLANS.append(s)
    return s


# ---------------------------------------------------------------------------------------------
# Prehistory

# Powder on the roof: two enemies shelter in a stone pocket closed by a brick wall; the explosive
# crate on the pocket's roof, behind a breakable crate, blasts them through the stone. The hero
# shoots down from a ledge, so no shot comes straight back off the wall to wear it down again.
(plan("Prehistory", 1, "GunHero", hero_x=-3.3, hero_y=0.5)
 .ledge("HeroLedge", -WALL, -2.4, 0.5)
 .ledge("Roof", 0.9, WALL, -2.1)
 .wall("Wall", 1.15, GROUND)
 .enemy("Enemy", 2.2)
 .enemy("Enemy2", 3.3)
 .crate("Crate", "DestructibleBox", 1.9, -2.1)
 .crate("Tnt", "ExplosionBox", 3.0, -2.1))

# The cannon: one enemy is shut in a stone chamber too thick for a grenade's blast, with a cannon
# at its far end; the switch on the chamber's pillar fires it. The other waits on a high ledge.
# A contact grenade blows up on what it touches, but passes through the switch: a steep throw
# through the switch and on up to the ledge takes both.
(plan("Prehistory", 2, "ContactGrenadeHero")
 .ledge("Pillar", 0.2, 1.2, -0.4, 5.1)
 .ledge("Roof", 1.2, WALL, -0.4, 2.2)
 .prop("Cannon", "Cannon", 1.6, GROUND + 0.4,
       components=[{"type": "Cannon", "startAngle": -90, "rotationAngle": 0, "rotationSpeed": 0}])
 .place("CannonBall", "Prefabs/Projectiles/CannonBall", 2.75, GROUND + 0.4, rotation=-90,
        components=[{"type": "Rigidbody2D", "gravityScale": 0}])
 .enemy("Enemy", 3.45)
 .place("Switch", "Prefabs/Props/DestructableButton", 0.7, -0.4,
        components=[{"type": "DestructableButton",
                     "OnPressed": [call("CannonBall", "CannonBall", "SetVelocity", 14)]}])
 .ledge("HighLedge", 1.8, WALL, 3.5)
 .enemy("Enemy2", 3.2, 3.5))

# ---------------------------------------------------------------------------------------------
# Middle Age

# Through the stone: two enemies are sealed in a pocket under a thick roof, beside an explosive
# crate that a blast at the pocket's stone side still reaches; the third stands above the hero
# on a ledge behind two breakable crates, where only a grenade over the top or its fragments get.
(plan("MiddleAge", 1, "ClusterGrenadeHero", hero_x=-1.1)
 .ledge("Column", 0.0, 1.0, 1.0, 6.5)
 .ledge("PocketRoof", 1.0, WALL, -0.6, 2.0)
 .crate("Tnt", "ExplosionBox", 1.5, GROUND)
 .enemy("Enemy", 2.4)
 .enemy("Enemy2", 3.4)
 .ledge("HighLedge", -WALL, -2.2, 1.5)
 .enemy("Enemy3", -3.4, 1.5)
 .crate("Crate", "DestructibleBox", -2.7, 1.5)
 .crate("Crate2", "DestructibleBox", -2.7, 1.5 + CRATE))

# They shoot back, through a hostage: a gunman and a spearman take turns to fire at the guard,
# who has three lives. The gunman's shots pass the hostage beside him, the guard's would not; he
# stands on a breakable crate bridging a gap in the ledge, seen from below only through the gap,
# above the explosive crate by the spearman.
(plan("MiddleAge", 2, "StandardHero")
 .scheduler()
 .ledge("LedgeLeft", 1.1, 2.0, 0.5)
 .ledge("LedgeRight", 2.8, WALL, 0.5)
 .crate("Hatch", "DestructibleBox", 2.4, 0.5)
 .shooter("GunEnemy", "GunEnemy", 2.4, 0.5 + CRATE)
 .place("Hostage", "Prefabs/Characters/Hostages/Hostage", 1.5, 0.5)
 .crate("Tnt", "ExplosionBox", 2.4, GROUND)
 .shooter("SpearEnemy", "SpearEnemy", 3.4, GROUND))


def main():
    return mech.write_outputs(mech.stage_outputs(PLANS, WORLD), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
