// Writes the one self-contained page that opens from a file:// address (a
// USB stick): the styles with the fonts inside, every module as a data: URL
// imported by the one inline script, the WebAssembly inside the core's
// script, and the pictures and sounds in a table of data: URLs.
//   node single_file.mjs <site folder> <core in one file (.mjs)> <out.html>

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, normalize, relative } from 'node:path';

const [site, singleCore, out] = process.argv.slice(2);
const dataUrl = (type, bytes) => `data:${type};base64,${Buffer.from(bytes).toString('base64')}`;

// A module with its relative imports replaced by the data: URLs of those modules.
const modules = new Map();
function moduleUrl(file) {
  if (modules.has(file)) return modules.get(file);
  const source = file.endsWith('quorina.mjs') ? singleCore : file;
  const text = readFileSync(source, 'utf8').replace(/from '(\.{1,2}\/[^']+)'/g, (_, path) => {
    return `from '${moduleUrl(normalize(join(dirname(file), path)))}'`;
  });
  const url = dataUrl('text/javascript', text);
  modules.set(file, url);
  return url;
}

const files = {};
for (const folder of ['assets', 'suoni'])
  for (const name of readdirSync(join(site, folder)).filter((n) => !n.endsWith('.gz')))
    files[`${folder}/${name}`] = dataUrl(name.endsWith('.svg') ? 'image/svg+xml' : 'audio/wav',
      readFileSync(join(site, folder, name)));

const css = readFileSync(join(site, 'quorina.css'), 'utf8').replace(/url\('(fonts\/[^']+)'\)/g,
  (_, path) => `url('${dataUrl('font/woff2', readFileSync(join(site, path)))}')`);

const main = moduleUrl(join(site, 'js', 'main.js'));
const html = readFileSync(join(site, 'index.html'), 'utf8')
  .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n/, '')
  .replace(/<link rel="manifest"[^>]*>\n/, '')
  .replace(/<!-- What the title screen waits for[^>]*>\n(<link rel="(module)?preload"[^>]*>\n)*/, '')
  .replace(/<link rel="icon"[^>]*>/, `<link rel="icon" href="${files['assets/bambino.svg']}" type="image/svg+xml">`)
  .replace(/<link rel="stylesheet"[^>]*>/, () => `<style>\n${css}</style>`)
  .replace(/<script type="module"[^>]*><\/script>/, () =>
    `<script>globalThis.quorinaFiles = ${JSON.stringify(files)};</script>\n` +
    `<script type="module">import '${main}';</script>`);
writeFileSync(out, html);
console.log(`${relative(process.cwd(), out)}: ${(html.length / 1024).toFixed(0)} kB`);
