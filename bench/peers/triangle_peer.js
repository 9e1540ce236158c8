// What a user might write instead of the batch: node with the npm package
// trigonometry-calculator, which solves each triangle, the second triangle of
// the ambiguous case included.
//
// Reads questions, one a line, `KIND V1 V2 V3` (blank- or comma-separated):
// sss AB BC CA, sas AB B BC, ssa BC CA B, asa B BC C, aas A B BC, angles in
// degrees. Writes one JSON line per question, as the batch does, with every
// angle, side and area of each solution (JSON.stringify's shortest form).
//
//   NODE_PATH=PEERS/node_modules node triangle_peer.js < questions > records
//
// The package numbers a triangle's parts 0 to 2, each angle with the side
// opposite it: 0 is A and BC, 1 is B and CA, 2 is C and AB.
'use strict';

const fs = require('fs');
const { trigCalculator } = require('trigonometry-calculator');

// Each kind's values, in the batch's order, as the package's parts.
const PARTS = {
  sss: (ab, bc, ca) => ({ sides: { 2: ab, 0: bc, 1: ca } }),
  sas: (ab, b, bc) => ({ angles: { 1: b }, sides: { 2: ab, 0: bc } }),
  ssa: (bc, ca, b) => ({ angles: { 1: b }, sides: { 0: bc, 1: ca } }),
  asa: (b, bc, c) => ({ angles: { 1: b, 2: c }, sides: { 0: bc } }),
  aas: (a, b, bc) => ({ angles: { 0: a, 1: b }, sides: { 0: bc } }),
};

const RADIANS = Math.PI / 180;

// A solution in the batch's terms, or null where the package found none (an
// error, an angle of no size, a NaN from an arc-sine past 1).
function solution(solved) {
  if (!solved || solved.error || !solved.angles || !solved.sides) return null;
  const { angles, sides } = solved;
  const s = {
    A: angles[0], B: angles[1], C: angles[2], AB: sides[2], BC: sides[0], CA: sides[1],
    area: (sides[2] * sides[0] * Math.sin(angles[1] * RADIANS)) / 2,
  };
  for (const value of Object.values(s)) if (!(value > 0)) return null;
  return s;
}

function record(lineNumber, line) {
  const [kind, ...values] = line.split(/[ \t,]+/);
  const given = values.map(Number);
  const solved = trigCalculator(PARTS[kind](...given));
  const solutions = [solution(solved), solution(solved.ambiguous)].filter((s) => s !== null);
  return JSON.stringify({
    file: '-', line: lineNumber, kind, given,
    result: solutions.length > 0 ? 'solved' : 'not a triangle', solutions,
  });
}

function main() {
  const lines = fs.readFileSync(0, 'latin1').split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  let out = [];
  lines.forEach((line, index) => {
    out.push(record(index + 1, line));
    if (out.length === 1024) {
      fs.writeSync(1, out.join('\n') + '\n');
      out = [];
    }
  });
  if (out.length > 0) fs.writeSync(1, out.join('\n') + '\n');
}

main();
