# What a user might write instead of the batch: awk (mawk or gawk).
#
# Reads questions, one a line, `KIND V1 V2 V3` (blank- or comma-separated):
# sss AB BC CA, sas AB B BC, ssa BC CA B (both triangles when there are two),
# asa B BC C, aas A B BC, angles in degrees. Writes one JSON line per
# question, as the batch does, with every angle, side and area of each
# solution to 17 significant digits (awk has no shortest form).
#
#   awk -f triangle_peer.awk < questions > records

BEGIN {
  FS = "[ \t,]+"
  PI = atan2(0, -1)
  RADIANS = PI / 180
  DEGREES = 180 / PI
}

# A cosine computed from sides may pass 1 by a rounding.
function acos_degrees(x) {
  if (x > 1) x = 1
  if (x < -1) x = -1
  return atan2(sqrt(1 - x * x), x) * DEGREES
}

function solution(a, b, c, ab, bc, ca, area) {
  return sprintf("{\"A\":%.17g,\"B\":%.17g,\"C\":%.17g," \
                 "\"AB\":%.17g,\"BC\":%.17g,\"CA\":%.17g,\"area\":%.17g}", a, b, c, ab, bc, ca, area)
}

# Completes a triangle of three sides and the angle B (degrees).
function by_cosine_rule(ab, bc, ca, b,   a) {
  a = acos_degrees((ca * ca + ab * ab - bc * bc) / (2 * ca * ab))
  return solution(a, b, 180 - a - b, ab, bc, ca, ab * bc * sin(b * RADIANS) / 2)
}

# Completes a triangle of three angles (degrees) and BC; "" when one of the
# angles is none.
function by_sine_rule(a, b, c, bc,   k, ab, ca) {
  if (a <= 0 || b <= 0 || c <= 0) return ""
  k = bc / sin(a * RADIANS)
  ab = k * sin(c * RADIANS)
  ca = k * sin(b * RADIANS)
  return solution(a, b, c, ab, bc, ca, ab * bc * sin(b * RADIANS) / 2)
}

function sss(ab, bc, ca) {
  if (ab + bc <= ca || bc + ca <= ab || ca + ab <= bc) return ""
  return by_cosine_rule(ab, bc, ca, acos_degrees((ab * ab + bc * bc - ca * ca) / (2 * ab * bc)))
}

function sas(ab, b, bc,   ca) {
  ca = sqrt(ab * ab + bc * bc - 2 * ab * bc * cos(b * RADIANS))
  return by_cosine_rule(ab, bc, ca, b)
}

# CA may reach the line AB on both sides of the altitude's foot.
function ssa(bc, ca, b,   h, d, e, found) {
  h = bc * sin(b * RADIANS)
  if (ca < h) return ""
  d = sqrt(ca * ca - h * h)
  e = bc * cos(b * RADIANS)
  found = ""
  if (e + d > 0) found = by_cosine_rule(e + d, bc, ca, b)
  if (d > 0 && e - d > 0) found = found "," by_cosine_rule(e - d, bc, ca, b)
  return found
}

{
  kind = $1
  if (kind == "sss") found = sss($2 + 0, $3 + 0, $4 + 0)
  else if (kind == "sas") found = sas($2 + 0, $3 + 0, $4 + 0)
  else if (kind == "ssa") found = ssa($2 + 0, $3 + 0, $4 + 0)
  else if (kind == "asa") found = by_sine_rule(180 - $2 - $4, $2 + 0, $4 + 0, $3 + 0)
  else found = by_sine_rule($2 + 0, $3 + 0, 180 - $2 - $3, $4 + 0)
  result = found == "" ? "not a triangle" : "solved"
  printf "{\"file\":\"-\",\"line\":%d,\"kind\":\"%s\",\"given\":[%.17g,%.17g,%.17g]," \
         "\"result\":\"%s\",\"solutions\":[%s]}\n", NR, kind, $2, $3, $4, result, found
}
