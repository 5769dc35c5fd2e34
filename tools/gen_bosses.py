#!/usr/bin/env python3
"""Writes the staged bosses' content from the standard enemy template of tools/gen_enemies.py.

- Prefabs/Bosses/Gorvane.json: the teleporting boss, its fade timer and the bar above it.
- Prefabs/Bosses/Fennick.json and Prefabs/Bosses/FennickBody.json: the chair boss and the body
  it stands up in after each hit (the bones, the aim rig and the animator live in the body).
- Looks/Bosses/*.json: the bosses' looks, alive and killed.
- Prefabs/Bosses/RockBoss.json: the rock giant with its fists, head, zones and stage groups.
- Sounds/boss_*.wav and Sounds/music_boss.wav: the fights' sounds and theme, synthesised from
  fixed seeds (the same bytes on every run).
Usage: tools/gen_bosses.py
"""
import copy
import json
import math
import os
import random
import re
import struct
import wave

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
    keep = {"Rigidbody2D", "BoxCollider2D", "Ragdoll2D", "NPCEntity", "Explodable", "WoundsManager",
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
        {"type": "AudioSource", "clip": clip,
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
                           sound("HitSound", "Sounds/boss_hit"), teleport(), health_bar()]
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
        "hpBar": {"ref": "HealthBar", "component": "HealthBar"},
        "bodyPrefab": "Prefabs/Bosses/FennickBody",
        "bulletSprites": {"gameMode": 2, "normalBulletSprite": "Sprites/Bosses/chair_icon",
                          "shadowBulletSprite": "Sprites/Bosses/chair_icon_shadow"},
    })
    fennick["children"] = [{"template": "Prefabs/Bosses/FennickBody", "name": "FennickBody"},
                           copy.deepcopy(child(enemy, "DeathSound")),
                           sound("HitSound", "Sounds/boss_hit"), teleport(), health_bar()]
    write("Prefabs/Bosses/Fennick.json", fennick)


# ---------------------------------------------------------------------------------------------
# The rock boss, fought by the thrown hero on a ground whose top is at y -5.5. The body rises
# from below the ground to the level's centre; its fists strike along the ground from the right
# and its head bites down from the top right.

ROCK = "#7A7468"
ROCK_DARK = "#5B564D"
ZONE = "#E0563B"


def rock_sprites():
    write("Sprites/Bosses/rock_body.json", {"shape": "polygon", "width": 300, "height": 380,
          "points": [[30, 0], [270, 0], [300, 160], [240, 340], [120, 380], [20, 300], [0, 140]],
          "color": "#FFFFFF", "outlineWidth": 8, "outlineColor": "#23222B"})
    write("Sprites/Bosses/rock_fist.json", {"shape": "polygon", "width": 150, "height": 130,
          "points": [[20, 0], [120, 0], [150, 50], [130, 120], [40, 130], [0, 70]],
          "color": "#FFFFFF", "outlineWidth": 7, "outlineColor": "#23222B"})
    write("Sprites/Bosses/rock_head.json", {"shape": "circle", "width": 170, "height": 150,
          "color": "#FFFFFF", "outlineWidth": 7, "outlineColor": "#23222B"})
    write("Sprites/Bosses/rock_neck.json", {"shape": "rectangle", "width": 60, "height": 100,
          "pivot": [0.5, 0], "color": "#FFFFFF"})
    write("Sprites/Bosses/zone.json", {"shape": "rectangle", "width": 100, "height": 100,
          "pivot": [1, 0.5], "color": "#FFFFFF"})
    write("Sprites/Bosses/warning.json", {"shape": "polygon", "width": 80, "height": 70,
          "points": [[0, 0], [80, 0], [40, 70]], "color": "#FFFFFF",
          "outlineWidth": 5, "outlineColor": "#23222B"})
    faces = {"face_idle": [[0, 0], [60, 0], [60, 10], [0, 10]],
             "face_hurt": [[0, 0], [20, 20], [40, 0], [60, 20], [60, 28], [40, 8], [20, 28], [0, 8]],
             "face_bite_open": [[0, 0], [60, 0], [60, 40], [0, 40]],
             "face_bite_closed": [[0, 0], [60, 0], [60, 18], [0, 18]]}
    for name, points in faces.items():
        write("Sprites/Bosses/%s.json" % name, {"shape": "polygon", "width": 60,
              "height": max(p[1] for p in points), "points": points, "color": "#23222B"})
    write("Sprites/Bosses/hand_pointer.json", {"shape": "circle", "width": 70, "height": 70,
          "color": "#FFFFFFCC", "outlineWidth": 6, "outlineColor": "#23222B"})


def sprite(name, path, colour, order, position=None, scale=None, active=True, mask=None, **extra):
    renderer = {"type": "SpriteRenderer", "sprite": path, "color": colour, "sortingOrder": order}
    if mask:
        renderer["maskInteraction"] = mask
    o = {"name": name, "components": [renderer]}
    if position:
        o["position"] = position
    if scale:
        o["scale"] = scale
    if not active:
        o["active"] = False
    o.update(extra)
    return o


def hidden(o):
    o["components"][0]["enabled"] = False
    return o


def burst(name, colour, position=None):
    o = teleport()
    o["name"] = name
    ps = o["components"][0]
    ps["main"]["startColor"] = colour
    if position:
        o["position"] = position
    else:
        o.pop("position")
    return o


def detector(name, collider, position=None, kinematic=False, layer=None, children=None, extra=None):
    comps = []
    if kinematic:
        comps.append({"type": "Rigidbody2D", "bodyType": 1})
    comps.append(collider)
    comps.append({"type": "BossRockCollDetector"})
    comps += extra or []
    o = {"name": name, "components": comps}
    if position:
        o["position"] = position
    if layer is not None:
        o["layer"] = layer
    if children:
        o["children"] = children
    return o


def rock_hand(name, part, y, path):
    p = "Body/" + name
    return {
        "name": name, "position": [0, y],
        "components": [{
            "type": "BossRockHand", "attackingPart": part,
            "bossHead": {"ref": "Body/HeadPart", "component": "BossRockHead"},
            "dangerZone": {"ref": p + "/Zone"},
            "dangerZoneBack": {"ref": p + "/Zone/Back"},
            "dangerZoneIcon": {"ref": p + "/Zone/Icon"},
            "hand": {"ref": p + "/Fist"},
            "startPosition": {"ref": p + "/Start"},
            "hurtPosition": {"ref": p + "/Hurt"},
            "hitPosition": {"ref": p + "/Hit"},
            "collDetectorHand": {"ref": p + "/Fist", "component": "BossRockCollDetector"},
            "collDetectorZone": {"ref": p + "/Zone", "component": "BossRockCollDetector"},
            "unharmedHand": {"ref": p + "/Fist/Unharmed"},
            "harmedHand": {"ref": p + "/Fist/Harmed"},
            "hitParticle": {"ref": p + "/Fist/HitParticle", "component": "ParticleSystem"},
        }],
        "children": [
            detector("Zone", {"type": "BoxCollider2D", "isTrigger": True, "size": [8.4, 2.4],
                              "offset": [-4.2, 0]},
                     position=[4.2, 1.5], kinematic=True, children=[
                         sprite("Back", "Sprites/Bosses/zone", ZONE + "66", 5, scale=[8.4, 2.4]),
                         sprite("Icon", "Sprites/Bosses/warning", "#F2C84B", 7, position=[-4.2, 0])]),
            detector("Fist", {"type": "CircleCollider2D", "radius": 0.62}, position=[3.3, 1.5],
                     kinematic=True, children=[
                         sprite("Unharmed", "Sprites/Bosses/rock_fist", ROCK, 12, scale=[1, 1]),
                         sprite("Harmed", "Sprites/Bosses/rock_fist", "#A8553F", 12, active=False),
                         burst("HitParticle", "#B8B0A0")]),
            {"name": "Start", "position": [3.3, 1.5]},
            {"name": "Hurt", "position": [3.9, 1.5]},
            {"name": "Hit", "position": [-3.55, 1.5]},
        ],
    }


def rock_head():
    p = "Body/HeadPart"
    return {
        "name": "HeadPart",
        "components": [{
            "type": "BossRockHead", "attackingPart": 2,
            "dangerZone": {"ref": p + "/Zone"},
            "dangerZoneBack": {"ref": p + "/Zone/Back"},
            "dangerZoneIcon": {"ref": p + "/Icon"},
            "dangerScaler": {"ref": p + "/Zone", "component": "HeadDangerZoneScaler"},
            "head": {"ref": p + "/Head"},
            "neckContainer": {"ref": p + "/Neck"},
            "neckVisuals": {"ref": p + "/Neck/Visuals"},
            "faceSpriteRenderer": {"ref": p + "/Head/Face", "component": "SpriteRenderer"},
            "idleFace": "Sprites/Bosses/face_idle",
            "hurtFace": "Sprites/Bosses/face_hurt",
            "biteClosedFace": "Sprites/Bosses/face_bite_closed",
            "biteOpenedFace": "Sprites/Bosses/face_bite_open",
            "collDetectorHead": {"ref": p + "/Head", "component": "BossRockCollDetector"},
            "collDetectorNeck": {"ref": p + "/Neck/Visuals", "component": "BossRockCollDetector"},
            "collDetectorZone": {"ref": p + "/Zone", "component": "BossRockCollDetector"},
            "hitPosition": {"ref": p + "/Neck/Reach"},
        }],
        "children": [
            detector("Zone", {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1.6],
                              "offset": [-0.5, 0]},
                     position=[2.4, 4.6], kinematic=True, extra=[{"type": "HeadDangerZoneScaler"}],
                     children=[sprite("Back", "Sprites/Bosses/zone", ZONE + "66", 5,
                                      scale=[1, 1.6])]),
            # Shown only once the zone has grown to the hero.
            hidden(sprite("Icon", "Sprites/Bosses/warning", "#F2C84B", 7, position=[1.6, 4.6])),
            {"name": "Neck", "position": [2.4, 4.6], "children": [
                {
                    "name": "Visuals", "rotation": 90, "scale": [1, 0.1, 1], "components": [
                        {"type": "Rigidbody2D", "bodyType": 1},
                        {"type": "BoxCollider2D", "size": [0.6, 1], "offset": [0, 0.5]},
                        {"type": "BossRockCollDetector"},
                        {"type": "SpriteRenderer", "sprite": "Sprites/Bosses/rock_neck",
                         "color": ROCK_DARK, "sortingOrder": 10, "maskInteraction": 1}]},
                {"name": "Reach", "position": [-1, 0]}]},
            detector("Head", {"type": "CircleCollider2D", "radius": 0.75}, position=[2.4, 4.6],
                     kinematic=True, extra=[{"type": "SpriteRenderer", "sprite": "Sprites/Bosses/rock_head",
                                            "color": ROCK, "sortingOrder": 12,
                                            "maskInteraction": 1}],
                     children=[sprite("Face", "Sprites/Bosses/face_idle", "#FFFFFF", 13,
                                      position=[0, -0.15])]),
        ],
    }


def rock():
    rock_sprites()
    body = {
        "name": "Body", "position": [0, -12],
        "children": [
            sprite("Torso", "Sprites/Bosses/rock_body", ROCK, 9, position=[3.2, 0.6],
                   scale=[1.3, 1.3], mask=1),
            rock_hand("RightHand", 0, -1.2, "RightHand"),
            rock_hand("LeftHand", 1, -0.2, "LeftHand"),
            rock_head(),
        ],
    }
    boss = {
        "name": "RockBoss",
        "components": [{
            "type": "BossRockController",
            "timeBetwAttacks": 0.8, "dangerZoneTime": 0.4, "waitTimeAfterHit": 0.3,
            "waitTimeBeforeDeath": 1,
            "stages": [{"stageObjectsHolder": {"ref": "Stages/Stage%d" % i}} for i in range(3)],
            "bodyMoveable": {"ref": "Body"},
            "readyPosition": {"ref": "ReadyPosition"},
            "deathParticle": {"ref": "DeathParticle", "component": "ParticleSystem"},
            "spritesToUnmaskAfterMove": [
                {"ref": "Body/Torso", "component": "SpriteRenderer"},
                {"ref": "Body/HeadPart/Head", "component": "SpriteRenderer"},
                {"ref": "Body/HeadPart/Neck/Visuals", "component": "SpriteRenderer"}],
            "hitSound": {"ref": "HitSound", "component": "AudioSource"},
            "fistSound": {"ref": "FistSound", "component": "AudioSource"},
            "headSound": {"ref": "HeadSound", "component": "AudioSource"},
        }],
        "children": [
            {"name": "ReadyPosition"},
            body,
            {"name": "Stages", "children": [{"name": "Stage%d" % i} for i in range(3)]},
            {"name": "ArenaMask", "position": [0, 1.5], "scale": [9.6, 14],
             "components": [{"type": "SpriteMask", "sprite": "Sprites/Sample/square"}]},
            burst("DeathParticle", "#8E8A80", position=[3, -4]),
            sound("HitSound", "Sounds/boss_hit"),
            sound("FistSound", "Sounds/boss_fist"),
            sound("HeadSound", "Sounds/boss_bite"),
        ],
    }
    write("Prefabs/Bosses/RockBoss.json", boss)


# ---------------------------------------------------------------------------------------------
# Sounds, mono 16-bit at 22050 Hz.

RATE = 22050


def write_wav(name, samples):
    path = os.path.join(RES, "Sounds", name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32000))
                                 for v in samples))


def render(length, voice):
    return [voice(i / RATE) for i in range(int(length * RATE))]


def thud(length, freq, seed, noise):
    rng = random.Random(seed)
    def voice(t):
        body = math.sin(2 * math.pi * freq * (1 - t) * t) * math.exp(-t * 9)
        return 0.8 * body + noise * rng.uniform(-1, 1) * math.exp(-t * 30)
    return render(length, voice)


def bite():
    rng = random.Random(12)
    def voice(t):
        out = 0.0
        for at in (0.0, 0.12):
            if t >= at:
                d = t - at
                out += (0.7 * rng.uniform(-1, 1) + 0.3 * math.sin(2 * math.pi * 900 * d)) * math.exp(-d * 60)
        return 0.7 * out
    return render(0.3, voice)


def music_boss():
    beat = 60 / 140
    bass = [55, 55, 65.4, 49, 55, 55, 73.4, 65.4]
    lead = [220, 261.6, 246.9, 196, 220, 293.7, 261.6, 246.9]
    rng = random.Random(31)
    def voice(t):
        step = int(t / beat) % len(bass)
        d = t % beat
        b = 0.35 * (1.0 if (bass[step] * t) % 1 < 0.5 else -1.0) * math.exp(-d * 3)
        m = 0.18 * math.sin(2 * math.pi * lead[step] * t) * (1 - d / beat)
        kick = 0.5 * math.sin(2 * math.pi * 60 * d) * math.exp(-d * 25)
        hat = 0.08 * rng.uniform(-1, 1) * math.exp(-((t + beat / 2) % beat) * 60)
        fade = min(1.0, t / 0.02, (beat * 16 - t) / 0.02)
        return (b + m + kick + hat) * fade
    return render(beat * 16, voice)


def sounds():
    write_wav("boss_fist", thud(0.45, 70, 3, 0.5))
    write_wav("boss_hit", thud(0.35, 140, 5, 0.8))
    write_wav("boss_bite", bite())
    write_wav("music_boss", music_boss())


if __name__ == "__main__":
    main()
    rock()
    sounds()
