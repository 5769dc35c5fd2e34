#!/usr/bin/env python3
"""Writes the weapon sandbox rooms to assets/Scenes: crates and walls, enemy shooters, cannon.

Each room is a walled box with a hero, so the pieces can be tried by hand
(scripts/run.sh --scene CratesSandbox). Running the script again gives the same files.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def block(name, at, scale, color):
    return {"name": name, "position": at, "scale": scale,
            "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                           {"type": "SpriteRenderer", "sprite": "Sprites/Level/block", "color": color}]}


def room(background, ground, extra_walls=()):
    walls = [block("Ground", [0, -7], [9.4, 3], ground),
             block("Ceiling", [0, 7.8], [9.4, 0.6], "#5C6B7A"),
             block("LeftWall", [-4.3, 0.5], [0.6, 15], "#5C6B7A"),
             block("RightWall", [4.3, 0.5], [0.6, 15], "#5C6B7A")]
    walls += list(extra_walls)
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": background}]},
        {"name": "EffectsPool", "template": "Prefabs/Effects/EffectsPool"},
        {"name": "Walls", "children": walls},
        {"name": "Canvas",
         "components": [{"type": "Canvas"},
                        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                         "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                        {"type": "GraphicRaycaster"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    ]


def placed(name, template, at, rotation=None):
    o = {"name": name, "template": template, "position": at}
    if rotation is not None:
        o["rotation"] = rotation
    return o


def crates():
    objects = room("#2E2A24", "#5A4A3A", [block("Shelf", [2.2, -1.2], [3.4, 0.3], "#7A8896")])
    objects += [
        placed("GunHero", "Prefabs/Heroes/GunHero", [-2.8, -5.5]),
        {"name": "TrajectoryPreview", "position": [-2.0, -4.55],
         "components": [{"type": "ThrowTrajectory", "trajectoryPointPrefab": "Prefabs/Projectiles/TrajectoryDot"}]},
        placed("ExplosionBox", "Prefabs/Props/ExplosionBox", [1.2, -5.0]),
        placed("ExplosionBox2", "Prefabs/Props/ExplosionBox", [2.2, -5.0]),
        placed("Enemy", "Prefabs/Characters/Enemies/StandardEnemy", [3.3, -5.5]),
        placed("DestructibleBox", "Prefabs/Props/DestructibleBox", [1.4, -0.55]),
        placed("DestructibleBox2", "Prefabs/Props/DestructibleBox", [2.4, -0.55]),
        placed("EnemyOnShelf", "Prefabs/Characters/Enemies/StandardEnemy", [3.3, -1.05]),
        placed("DestructibleWall", "Prefabs/Props/DestructibleWall", [-0.4, 3.2]),
        placed("DestructableButton", "Prefabs/Props/DestructableButton", [2.4, 5.2]),
    ]
    return objects


def shooters():
    objects = room("#1F2A33", "#3F5A4E", [block("LeftLedge", [-2.6, -1.0], [2.4, 0.3], "#7A8896"),
                                         block("RightLedge", [2.6, 1.5], [2.4, 0.3], "#7A8896")])
    objects += [
        {"name": "EnemyShootsManager", "components": [{"type": "EnemyShootsManager"}]},
        placed("StandardHero", "Prefabs/Heroes/StandardHero", [-2.8, -5.5]),
        placed("GunEnemy", "Prefabs/Characters/Enemies/GunEnemy", [2.8, -5.5]),
        placed("SpearEnemy", "Prefabs/Characters/Enemies/SpearEnemy", [2.6, 1.65]),
        placed("ExplosionBox", "Prefabs/Props/ExplosionBox", [1.6, -5.0]),
    ]
    return objects


def cannon():
    objects = room("#26303A", "#4E5A3F")
    objects += [
        placed("GunHero", "Prefabs/Heroes/GunHero", [-2.8, -5.5]),
        placed("Cannon", "Prefabs/Props/Cannon", [2.6, -5.1]),
        {"name": "Balls", "children": [
            placed("CannonBall", "Prefabs/Projectiles/CannonBall", [2.6, -3.4]),
        ]},
        {"name": "Sensor", "position": [0, 4.5],
         "components": [{"type": "BoxCollider2D", "size": [7.6, 0.3], "isTrigger": True}]},
        placed("DestructableButton", "Prefabs/Props/DestructableButton", [-0.8, -5.45]),
        placed("Enemy", "Prefabs/Characters/Enemies/StandardEnemy", [0.4, 3.0]),
        placed("DestructibleBox", "Prefabs/Props/DestructibleBox", [0.4, 2.4]),
    ]
    # The switch, hit by the hero's bullet, fires the cannon ball straight up into the sensor.
    for o in objects:
        if o.get("name") == "DestructableButton":
            o["components"] = [{"type": "DestructableButton",
                                "OnPressed": [{"target": "Balls/CannonBall", "component": "CannonBall",
                                               "method": "SetVelocity", "argument": 14}]}]
    return objects


def main():
    for name, make in (("CratesSandbox", crates), ("ShootersSandbox", shooters), ("CannonSandbox", cannon)):
        path = os.path.join(ROOT, "assets", "Scenes", name + ".json")
        with open(path, "w") as out:
            json.dump({"objects": make()}, out, indent=1)
            out.write("\n")
        print(path)


if __name__ == "__main__":
    main()
