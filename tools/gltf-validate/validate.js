#!/usr/bin/env node
// Runs the Khronos glTF validator over every .glb and .gltf file under the given folders.
// Prints each file's errors (and warnings), exits 1 when any file has an error or none is found,
// 2 when the validator is not installed (scripts/setup.sh installs it).
'use strict';

const fs = require('fs');
const path = require('path');

let validator;
try {
  validator = require('gltf-validator');
} catch (error) {
  console.error('gltf-validate: the validator is not installed here; run scripts/setup.sh');
  process.exit(2);
}

function filesUnder(folder) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...filesUnder(full));
    else if (/\.(glb|gltf)$/.test(entry.name)) found.push(full);
  }
  return found;
}

function describe(message) {
  return `  ${message.code} at ${message.pointer || '/'}: ${message.message}`;
}

async function validate(file, root) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: path.basename(file),
    maxIssues: 50,
    // The game loads self-contained files only; a reference to another file is a fault.
    externalResourceFunction: (uri) => Promise.reject(new Error(`external resource ${uri}`)),
  });
  const { numErrors, numWarnings, messages } = report.issues;
  const name = path.relative(root, file);
  if (numErrors > 0) console.log(`FAIL ${name}: ${numErrors} error(s)`);
  else if (numWarnings > 0) console.log(`warn ${name}: ${numWarnings} warning(s)`);
  for (const message of messages.filter((m) => m.severity <= 1)) console.log(describe(message));
  return { numErrors, numWarnings };
}

async function main() {
  const roots = process.argv.slice(2);
  if (roots.length === 0) {
    console.error('usage: validate.js FOLDER...');
    process.exit(2);
  }
  let files = 0, failed = 0, warnings = 0;
  for (const root of roots) {
    if (!fs.existsSync(root)) {
      console.error(`gltf-validate: ${root} does not exist (build the models first)`);
      process.exit(1);
    }
    for (const file of filesUnder(root).sort()) {
      const { numErrors, numWarnings } = await validate(file, root);
      files += 1;
      warnings += numWarnings;
      if (numErrors > 0) failed += 1;
    }
  }
  if (files === 0) {
    console.error(`gltf-validate: no .glb or .gltf files under ${roots.join(', ')}`);
    process.exit(1);
  }
  console.log(`gltf-validate: ${files} file(s) checked, ${failed} with errors, ${warnings} warning(s)`);
  process.exit(failed > 0 ? 1 : 0);
}

main().catch((error) => {
  console.error(`gltf-validate: ${error.stack || error}`);
  process.exit(1);
});
