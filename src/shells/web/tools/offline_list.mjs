// Writes into the service worker the files it keeps (one a line on standard
// input) and a cache name that changes whenever one of them does.
//   find ... | node offline_list.mjs <site>/service-worker.js

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

const worker = process.argv[2];
const site = dirname(worker);
const files = readFileSync(0, 'utf8').split('\n').filter((f) => f && !f.endsWith('.gz'));
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(site, file)));
const source = readFileSync(worker, 'utf8')
  .replace("const CACHE = 'quorina';", `const CACHE = 'quorina-${hash.digest('hex').slice(0, 16)}';`)
  .replace('const FILES = [];', `const FILES = ${JSON.stringify(files)};`);
writeFileSync(worker, source);
