#!/usr/bin/env python3
"""Lays ropes into template JSON under assets/Resources, as the rope editor would.

Each plan file (tools/ropes/*.json) describes one template:

  {"kind": "chain", "output": "Prefabs/Ropes/ChainWithCrate", "name": "ChainWithCrate",
   "rope": {Rope settings: "nodes", "RopeWithCollider", "SegmentsMode", "OverflowMode",
            "useBendLimit", "bendLimit", "HangFirstSegment", "FirstSegmentConnectionAnchor",
            "HangLastSegment", "LastSegmentConnectionAnchor", "BreakableJoints", "BreakForce",
            "overlapFactor", "WithPhysics"},
   "ropeObject": {"name": "Rope", "position": [x, y]},
   "firstConnectedBody": "Path/In/Template", "lastConnectedBody": "Crate",
   "objects": [other objects of the template, beside the rope],
   "overrides": {...} (copied to the template root)}

A chain is laid from the segment template "ChainSegment", or "ColliderChainSegment" when
RopeWithCollider is set, along the rope's `nodes` (in the rope object's space). A link's length is
its template's BoxCollider2D height; consecutive links are spaced by length x (1 + overlapFactor).
OverflowMode Round keeps that spacing and ends within half a spacing of the path's end; Shrink
adds a link and squeezes them, Extend drops the link that does not fit and stretches them, both
ending on the end. Every link after the first gets a hinge to the link before it, pinned in the
middle of their overlap, limited to +-bendLimit when useBendLimit is set and breaking at
BreakForce when BreakableJoints is set. The first link hangs from the world (HangFirstSegment) or
from firstConnectedBody; the last link gets one more hinge to the world (HangLastSegment) or to
lastConnectedBody. Those end hinges swing freely. The end links carry the pictures "FirstPin" and
"LastPin", inactive until the rope shows them.

  {"kind": "particle", "output": ..., "name": ...,
   "rope": {DynamicRope settings: "particleSize", "particleMass", "ropeLength", "springConstant",
            "frictionConstant", "airFriction", "iterations"},
   "ropeObject": {"name": "Rope"},
   "upperConnect": {"path": "Anchor", "position": [x, y]},
   "lowerConnect": {"path": "Crate", "position": [x, y]} (optional),
   "line": {LineRenderer settings} (optional), "objects": [...]}

A particle rope gets as many particles as DynamicRope.CreateRope would give it: one
"Body_<name>" object with a BodyRigid per tied end and "Body_<i>" objects with a Body per free
particle, recorded in spawnedObjects in chain order. They are laid at rest, one spacing of two
particle radii apart (the spring length the rope takes when the level creates it), the first
free particle one spacing from the upper end; the lower body is moved onto the chain's end.
CreateRope lays its first free particle on the upper body, which makes the first spring push
hard at the start. Positions are in the template's space.

Usage: tools/lay_rope.py [plan.json ...]   (no argument: every plan in tools/ropes)
The output is the same bytes for the same plans.
"""
import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
PLANS = os.path.join(ROOT, "tools", "ropes")

ROPE_DEFAULTS = {
    "SegmentsMode": "RoundRobin",
    "OverflowMode": "Round",
    "useBendLimit": True,
    "bendLimit": 45,
    "HangFirstSegment": False,
    "HangLastSegment": False,
    "BreakableJoints": False,
    "BreakForce": 100,
    "overlapFactor": -0.23,
    "nodes": [[-3, 0, 0], [3, 0, 0]],
    "WithPhysics": True,
    "RopeWithCollider": False,
}


def load_resource(path):
    with open(os.path.join(RESOURCES, path + ".json")) as f:
        return json.load(f)


def round_number(v):
    r = round(v, 4)
    return 0 if r == 0 else (int(r) if r == int(r) else r)


def vec(*values):
    return [round_number(v) for v in values]


def link_length(template):
    for c in template.get("components", []):
        if c.get("type") == "BoxCollider2D":
            return float(c.get("size", [1, 1])[1])
    raise SystemExit("segment template has no BoxCollider2D to measure a link by")


class Path:
    def __init__(self, nodes):
        self.points = [(float(n[0]), float(n[1])) for n in nodes]
        if len(self.points) < 2:
            raise SystemExit("a rope needs at least two nodes")
        self.lengths = [math.dist(a, b) for a, b in zip(self.points, self.points[1:])]
        self.total = sum(self.lengths)

    def at(self, d):
        """The point and unit direction at distance d along the path."""
        for i, length in enumerate(self.lengths):
            if d <= length or i == len(self.lengths) - 1:
                a, b = self.points[i], self.points[i + 1]
                t = 0 if length == 0 else d / length
                direction = ((b[0] - a[0]) / length, (b[1] - a[1]) / length) if length else (0, -1)
                return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), direction
            d -= length


def link_count(total, length, step, mode):
    if total <= length or step <= 0:
        return 1, step
    free = (total - length) / step
    if mode == "Shrink":
        n = math.ceil(free - 1e-6) + 1
    elif mode == "Extend":
        n = max(1, math.floor(free + 1e-6)) + 1
    else:
        return max(1, round(free) + 1), step
    return n, (total - length) / (n - 1)


def hinge(anchor, connected, limits, break_force):
    h = {"type": "HingeJoint2D", "anchor": vec(*anchor)}
    if connected is not None:
        h["connectedBody"] = {"ref": connected, "component": "Rigidbody2D"}
    if limits is not None:
        h["useLimits"] = True
        h["limits"] = {"min": -limits, "max": limits}
    if break_force is not None:
        h["breakForce"] = break_force
    return h


def pin(name):
    return {"name": name, "active": False, "scale": [0.22, 0.22],
            "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Ropes/pin",
                            "color": "#3A3F47", "sortingOrder": 12}]}


def lay_chain(plan):
    settings = dict(ROPE_DEFAULTS)
    settings.update(plan.get("rope", {}))
    resource = "ColliderChainSegment" if settings["RopeWithCollider"] else "ChainSegment"
    templates = [load_resource(resource)]
    length = link_length(templates[0])
    step = length * (1 + settings["overlapFactor"])
    path = Path(settings["nodes"])
    count, step = link_count(path.total, length, step, settings["OverflowMode"])
    rng = random.Random(plan.get("seed", 1))

    rope_name = plan.get("ropeObject", {}).get("name", "Rope")
    limits = settings["bendLimit"] if settings["useBendLimit"] else None
    break_force = settings["BreakForce"] if settings["BreakableJoints"] else None
    first_anchor = settings.get("FirstSegmentConnectionAnchor", [0, length / 2])
    last_anchor = settings.get("LastSegmentConnectionAnchor", [0, -length / 2])
    settings["FirstSegmentConnectionAnchor"] = vec(*first_anchor)
    settings["LastSegmentConnectionAnchor"] = vec(*last_anchor)

    links = []
    for k in range(count):
        if settings["SegmentsMode"] == "Random":
            template = templates[rng.randrange(len(templates))]
        else:
            template = templates[k % len(templates)]
        link = json.loads(json.dumps(template))
        centre, (dx, dy) = path.at(k * step + length / 2)
        link["name"] = "Segment_%d" % k
        link["position"] = vec(*centre)
        link["rotation"] = round_number(math.degrees(math.atan2(dx, -dy)))
        components = link.setdefault("components", [])
        if not settings["WithPhysics"]:
            link["components"] = [c for c in components if c["type"] != "Rigidbody2D"]
        else:
            if k == 0:
                if plan.get("firstConnectedBody"):
                    components.append(hinge(first_anchor, plan["firstConnectedBody"], None, None))
                elif settings["HangFirstSegment"]:
                    components.append(hinge(first_anchor, None, None, None))
            else:
                components.append(hinge([0, step / 2], "%s/Segment_%d" % (rope_name, k - 1),
                                        limits, break_force))
            if k == count - 1:
                if plan.get("lastConnectedBody"):
                    components.append(hinge(last_anchor, plan["lastConnectedBody"], None, None))
                elif settings["HangLastSegment"]:
                    components.append(hinge(last_anchor, None, None, None))
        children = link.setdefault("children", [])
        if k == 0:
            children.append(pin("FirstPin"))
        if k == count - 1:
            children.append(pin("LastPin"))
        links.append(link)

    rope_settings = {"type": "Rope", "SegmentsPrefabs": [resource]}
    for key in ROPE_DEFAULTS:
        rope_settings[key] = settings[key]
    rope_settings["FirstSegmentConnectionAnchor"] = settings["FirstSegmentConnectionAnchor"]
    rope_settings["LastSegmentConnectionAnchor"] = settings["LastSegmentConnectionAnchor"]
    rope = {"name": rope_name, "position": plan.get("ropeObject", {}).get("position", [0, 0]),
            "components": [rope_settings] + plan.get("ropeObject", {}).get("components", []),
            "children": links}
    return rope


def lay_particles(plan):
    s = {"particleSize": 0.2, "particleMass": 0.1, "ropeLength": 0}
    s.update(plan.get("rope", {}))
    size = s["particleSize"]
    if size <= 0:
        raise SystemExit("particleSize must be above 0")
    upper = plan["upperConnect"]
    lower = plan.get("lowerConnect")
    start = upper["position"]
    if lower:
        end = lower["position"]
        length = math.dist(start, end)
    else:
        length = max(0.0, s["ropeLength"])
        end = [start[0], start[1] - length]
    count = max(0, math.ceil(length / (2 * size) - 1))
    direction = [0.0, 0.0] if length == 0 else [(end[0] - start[0]) / length,
                                                 (end[1] - start[1]) / length]
    spacing = 2 * size
    rope_name = plan.get("ropeObject", {}).get("name", "Rope")
    objects = plan.get("objects", [])
    if lower:
        reach = spacing * (count + 1)
        lower["position"] = vec(start[0] + direction[0] * reach, start[1] + direction[1] * reach)
        for o in objects:
            if o.get("name") == lower["path"]:
                o["position"] = lower["position"]

    def tie(end_plan):
        name = "Body_" + end_plan["path"].split("/")[-1]
        return {"name": name, "components": [
            {"type": "QuorbelRope.BodyRigid",
             "body": {"ref": end_plan["path"], "component": "Rigidbody2D"}}]}

    children = [tie(upper)]
    for i in range(count):
        at = [start[0] + direction[0] * spacing * (i + 1), start[1] + direction[1] * spacing * (i + 1)]
        children.append({"name": "Body_%d" % i, "position": vec(*at), "components": [
            {"type": "QuorbelRope.Body", "position": vec(*at), "velocity": [0, 0],
             "mass": s["particleMass"]}]})
    if lower:
        children.append(tie(lower))

    rope = {"type": "QuorbelRope.DynamicRope"}
    rope.update(s)
    rope["spawnedObjects"] = [{"ref": "%s/%s" % (rope_name, c["name"])} for c in children]
    rope["upperConnect"] = {"ref": upper["path"], "component": "Rigidbody2D"}
    if lower:
        rope["lowerConnect"] = {"ref": lower["path"], "component": "Rigidbody2D"}
    components = [rope]
    if "line" in plan:
        line = {"type": "LineRenderer"}
        line.update(plan["line"])
        components.append(line)
        components.append({"type": "QuorbelRope.DynamicRopeLineRenderer",
                           "lineRenderer": {"ref": rope_name, "component": "LineRenderer"},
                           "rope": {"ref": rope_name, "component": "QuorbelRope.DynamicRope"}})
    return {"name": rope_name, "components": components, "children": children}


def lay(plan):
    rope = lay_chain(plan) if plan["kind"] == "chain" else lay_particles(plan)
    template = {"name": plan["name"]}
    for key in ("layer", "components", "overrides"):
        if key in plan:
            template[key] = plan[key]
    template["children"] = [rope] + plan.get("objects", [])
    return template


def dumps(value, indent=0):
    """JSON with small values on one line, as the hand-written templates are."""
    flat = json.dumps(value)
    if len(flat) + indent <= 100 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(plan):
    out = os.path.join(RESOURCES, plan["output"] + ".json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write(dumps(lay(plan)) + "\n")
    print("wrote", os.path.relpath(out, ROOT))


def main(args):
    files = args or sorted(os.path.join(PLANS, n) for n in os.listdir(PLANS) if n.endswith(".json"))
    for path in files:
        with open(path) as f:
            write(json.load(f))


if __name__ == "__main__":
    main(sys.argv[1:])
