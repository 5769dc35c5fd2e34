#!/usr/bin/env python3
"""Writes the staged bosses' content from the standard enemy template of tools/gen_enemies.py.

- Prefabs/Bosses/Gorvane.json: the teleporting boss, its fade timer and the bar above it.
- Prefabs/Bosses/Fennick.json and Prefabs/Bosses/FennickBody.json: the chair boss and the body
  it stands up in after each hit (the bones, the aim rig and the animator live in the body).
- Looks/Bosses/*.json: the bosses' looks, alive and killed.
Usage: tools/gen_bosses.py
"""
import copy
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "assets", "Resources")
BOSS_PARTS = {"Skins.SkinElement", "Skins.SpriteMeshInstanceSkinElement"}

# Part colours of each look: (torso, arms, skin, legs, hat).
LOOKS = {
    "Gorvane": ("#6B3FA0", "#4B2C73", "#C9A27E", "#2E2440", "#D9B53F"),
    "GorvaneKilled": ("#5A5560", "#4A4650", "#A59C94", "#35323A", "#8E8A80"),
    "Fennick": ("#2F7D5B", "#235C44", "#E0AC7E", "#3A2A1E", "#B3432F"),
    "FennickKilled": ("#55605A", "#46504A", "#A59C94", "#35323A", "#8E8A80"),
}
PART_ROLE = {
    "Torso": 0, "Belt": 3, "Emblem": 4, "Head": 2, "LeftEye": None, "RightEye": None, "Hair": 3,
    "Hat": 4, "Beard": 3, "UpperLeftArm": 1, "UpperRightArm": 1, "LowerLeftArm": 2,
    "LowerRightArm": 2, "Hand": 2, "UpperLeftLeg": 3, "UpperRightLeg": 3, "LowerLeftLeg": 3,
    "LowerRightLeg": 3, "Foot": 3,
}


def write(rel, data):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=1)
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)
    text = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2, \3]", text)
    with open(path, "w") as out:
        out.write(text + "\n")


def read(rel):
    with open(os.path.join(RES, rel)) as f:
        return json.load(f)


def component(obj, kind):
    return next((c for c in obj.get("components", []) if c.get("type") == kind), None)


def child(obj, name):
    return next((c for c in obj.get("children", []) if c.get("name") == name), None)


def walk(obj):
    yield obj
    for c in obj.get("children", []):
        yield from walk(c)


def paint(obj, look):
    colours = LOOKS[look]
    for o in walk(obj):
        role = PART_ROLE.get(o.get("name"))
        renderer = component(o, "SpriteRenderer")
        if role is not None and renderer and component(o, "Skins.SkinElement"):
            renderer["color"] = colours[role]


def atlas(look, template):
    parts = []
    for part in template["parts"]:
        p = dict(part)
        role = PART_ROLE.get(p["part"])
        if role is not None:
            p["color"] = LOOKS[look][role]
        parts.append(p)
    out = dict(template)
    out["parts"] = parts
    return out


def boss_root(enemy, name):
    root = copy.deepcopy(enemy)
    root["name"] = name
    keep = {"Rigidbody2D", "BoxCollider2D", "Ragdoll2D", "NPCEntity", "WoundsManager",
            "Skins.EnemySkin", "Animator", "EnemyAnimation"}
    root["components"] = [c for c in root["components"] if c["type"] in keep]
    npc = component(root, "NPCEntity")
    npc["enemyType"] = 2
    npc.pop("onRagdollEnabled", None)
    # The stage gate gives the body its stages; the kinematic root keeps the boss on its mark.
    component(root, "Rigidbody2D")["bodyType"] = 1
    return root


def fader_and_boss(kind, extra):
    boss = {
        "type": kind,
        "deathSounds": [],
        "bigDeathSounds": [],
        "enemyDeathSound": {"ref": "DeathSound", "component": "AudioSource"},
        "hitSound": {"ref": "HitSound", "component": "AudioSource"},
        "fader": {"ref": "", "component": "BodyFader"},
        "teleportParticle": {"ref": "Teleport", "component": "ParticleSystem"},
        "enemyAnimation": {"ref": "", "component": "EnemyAnimation"},
        "enemySkin": {"ref": "", "component": "Skins.EnemySkin"},
        "rb": {"ref": "", "component": "Rigidbody2D"},
    }
    boss.update(extra)
    return [{"type": "BodyFader"}, boss]


def sound(name, clip):
    return {"name": name, "components": [
        {"type": "AudioSource", "clip": clip, "playOnAwake": False,
         "outputAudioMixerGroup": "Audio/GameMixer/GREffects"}]}


def teleport():
    return {"name": "Teleport", "position": [0, 1.2], "components": [
        {"type": "ParticleSystem",
         "main": {"duration": 0.4, "loop": False, "startLifetime": 0.4, "startSpeed": 3,
                  "startSize": 0.16, "startColor": "#B58CFF", "simulationSpace": "World",
                  "playOnAwake": False, "maxParticles": 40},
         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 24}]},
         "shape": {"shapeType": "Circle", "radius": 0.6}, "sortingOrder": 28},
        {"type": "ParticleSystemRenderer", "sprite": "Sprites/Effects/spark"}]}


def health_bar():
    def bar(name, colour, order, scale):
        return {"name": name, "position": [-0.8, 0], "scale": scale, "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Bosses/bar", "color": colour,
             "sortingOrder": order}]}
    return {"name": "HealthBar", "position": [0, 3.1], "components": [
        {"type": "HealthBar", "frontBar": {"ref": "HealthBar/Front"},
         "backBar": {"ref": "HealthBar/Back"}}],
        "children": [bar("Back", "#23222B", 30, [1.6, 1, 1]), bar("Front", "#E0563B", 31, [1.6, 1, 1])]}


def sprites():
    write("Sprites/Bosses/bar.json", {"shape": "rectangle", "width": 100, "height": 16,
                                      "pivot": [0, 0.5], "color": "#FFFFFF"})
    chair = [[0, 0], [12, 0], [12, 40], [52, 40], [52, 0], [64, 0], [64, 56], [14, 56],
             [14, 100], [0, 100]]
    write("Sprites/Bosses/chair_icon.json", {"shape": "polygon", "width": 64, "height": 100,
                                             "points": chair, "color": "#8A5A33"})
    write("Sprites/Bosses/chair_icon_shadow.json", {"shape": "polygon", "width": 64,
                                                    "height": 100, "points": chair,
                                                    "color": "#00000055"})


def main():
    sprites()
    enemy = read("Prefabs/Characters/Enemies/StandardEnemy.json")
    default_look = read("Looks/Enemies/MiddleAge2/Default.json")
    for look in LOOKS:
        write("Looks/Bosses/%s.json" % look, atlas(look, default_look))

    # The teleporting boss.
    gorvane = boss_root(enemy, "Gorvane")
    gorvane["components"] += fader_and_boss("BossGorvaneController", {
        "playHitSoundOnDeath": True,
        "overrideKilledAtlas": "Looks/Bosses/GorvaneKilled",
        "hpBar": {"ref": "HealthBar", "component": "HealthBar"},
        "animator": {"ref": "", "component": "Animator"},
        "ik": {"ref": "IK"},
    })
    trigger = copy.deepcopy(child(enemy, "BulletTrigger"))
    component(trigger, "EnemyTriggerCollider")["OnBulletHitEnemyTrigger"] = [
        {"target": "", "component": "BossGorvaneController", "method": "OnBulletHitEnemy"}]
    gorvane["children"] = [copy.deepcopy(child(enemy, "Torso")), trigger,
                           copy.deepcopy(child(enemy, "IK")), copy.deepcopy(child(enemy, "DeathSound")),
                           sound("HitSound", "Sounds/hit"), teleport(), health_bar()]
    paint(gorvane, "Gorvane")
    write("Prefabs/Bosses/Gorvane.json", gorvane)

    # The chair boss: the bones, the aim rig and the animator are in its replaceable body.
    body = {"name": "FennickBody", "layer": enemy.get("layer", 9),
            "components": [copy.deepcopy(component(enemy, "Animator"))],
            "children": [copy.deepcopy(child(enemy, "Torso")), copy.deepcopy(child(enemy, "IK"))]}
    paint(body, "Fennick")
    write("Prefabs/Bosses/FennickBody.json", body)
    fennick = boss_root(enemy, "Fennick")
    fennick["components"] = [c for c in fennick["components"] if c["type"] != "Animator"]
    fennick["components"] += fader_and_boss("BossChairThrowingController", {
        "overrideKilledAtlas": "Looks/Bosses/FennickKilled",
        "animator": {"ref": "FennickBody", "component": "Animator"},
        "ik": {"ref": "FennickBody/IK"},
        "bodyPrefab": "Prefabs/Bosses/FennickBody",
        "bulletSprites": {"gameMode": 2, "normalBulletSprite": "Sprites/Bosses/chair_icon",
                          "shadowBulletSprite": "Sprites/Bosses/chair_icon_shadow"},
    })
    fennick["children"] = [{"template": "Prefabs/Bosses/FennickBody", "name": "FennickBody"},
                           copy.deepcopy(child(enemy, "DeathSound")),
                           sound("HitSound", "Sounds/hit"), teleport()]
    write("Prefabs/Bosses/Fennick.json", fennick)


if __name__ == "__main__":
    main()
