// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Every code format through its framework's own compiler. pictavo-cli writes each format for a
// table of looks and icons; TypeScript (--strict) checks the typed components and a file that
// uses them, Babel, Svelte 4 and 5, Solid's preset and the Angular compiler compile them, and
// the server renderers of React, Svelte, Solid and Vue draw them, so that the props are seen
// to change the markup. With the default props a component must draw exactly the SVG text.
//
//   node check.mjs --cli PICTAVO_CLI --catalog CATALOG.json --fixture tests/data/cli.json --work DIR

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs, promisify } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const modules = path.join(here, 'node_modules');

const { values: arg } = parseArgs({
    options: { cli: { type: 'string' }, catalog: { type: 'string' }, fixture: { type: 'string' }, work: { type: 'string' } },
});
for (const name of ['cli', 'catalog', 'fixture', 'work'])
    if (!arg[name]) throw new Error(`--${name} is missing`);
for (const pkg of Object.keys(JSON.parse(fs.readFileSync(path.join(here, 'package.json'), 'utf8')).dependencies))
    if (!fs.existsSync(path.join(modules, pkg, 'package.json')))
        throw new Error(`${pkg} is not installed in ${modules}: run scripts/setup`);

const { default: ts } = await import('typescript');
const babel = await import('@babel/core');
const React = await import('react');
const { renderToStaticMarkup } = await import('react-dom/server');
const svelte5 = await import('svelte/compiler');
const svelte4 = await import('svelte4/compiler');
const { render: svelteRender } = await import('svelte/server');
const vueSfc = await import('vue/compiler-sfc');
const vue = await import('vue');
const { renderToString: vueRender } = await import('vue/server-renderer');
const ng = await import('@angular/compiler-cli');
const solidWeb = await import('solid-js/web');

// ---- the table -------------------------------------------------------------------------------

// ink: the colour the SVG text carries where the drawing says currentColor; tint: a chosen
// tint (none: it follows the ink).
const looks = [
    { key: 'line', args: ['--style', 'line'], style: 'line' },
    { key: 'duo', args: ['--style', 'duo'], style: 'duo' },
    { key: 'duotone', args: ['--style', 'duotone'], style: 'duotone' },
    { key: 'solid', args: ['--style', 'solid'], style: 'solid' },
    { key: 'sharp', args: ['--style', 'duo', '--corners', 'sharp', '--stroke', '2', '--size', '24'], style: 'duo', size: 24, stroke: 2 },
    {
        key: 'colours',
        args: ['--style', 'duo', '--color', '#336699', '--alpha', '0.8', '--tint', '#CC3300', '--tint-alpha', '0.4'],
        style: 'duo', ink: '#336699', chosenInk: true, tint: '#CC3300',
    },
    { key: 'ink', args: ['--style', 'duotone', '--color', '#336699'], style: 'duotone', ink: '#336699', chosenInk: true },
    { key: 'dark', args: ['--style', 'line', '--dark', '--stroke', '1.25', '--size', '24'], style: 'line', ink: '#FFFFFF', size: 24, stroke: 1.25 },
].map((l) => ({ size: 20, stroke: 1.5, ink: '#000000', chosenInk: false, tint: null, ...l }));

const formats = ['svg', 'react', 'react-native', 'vue', 'react-ts', 'svelte', 'solid', 'angular', 'data-uri', 'symbol'];
const extension = {
    svg: 'svg', react: 'jsx', 'react-native': 'jsx', vue: 'vue', 'react-ts': 'tsx', svelte: 'svelte', solid: 'tsx',
    angular: 'ts', 'data-uri': 'txt', symbol: 'svg',
};

const run = promisify(execFile);
const work = path.resolve(arg.work);
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });
// Files below the work folder resolve the toolchain's packages as a project's own would.
fs.symlinkSync(modules, path.join(work, 'node_modules'), 'dir');

// The fixture's drawings carry their paint on the root element; one icon is renamed so that a
// name starts with a digit.
const fixture = JSON.parse(fs.readFileSync(arg.fixture, 'utf8'));
const renamed = fixture.categories[0].icons[0];
renamed.name = `3d-${renamed.name}`;
const fixtureFile = path.join(work, 'fixture.json');
fs.writeFileSync(fixtureFile, JSON.stringify(fixture));

// From the bundled catalog: the first icon, the first whose name holds a digit, and the last.
const listed = (await run(arg.cli, ['list', '--catalog', arg.catalog])).stdout.split('\n').filter(Boolean);
const withDigit = listed.find((id) => /\d/.test(id.split('/')[1]));
assert.ok(withDigit, 'the catalog has a name with a digit');
const catalogs = [
    { key: 'bundled', file: arg.catalog, ids: [...new Set([listed[0], withDigit, listed.at(-1)])] },
    { key: 'fixture', file: fixtureFile, ids: fixture.categories.flatMap((c) => c.icons.slice(0, 1).filter((i) => /^[a-z0-9-]+$/.test(i.name)).map((i) => `${c.id}/${i.name}`)) },
];

// Every format of every look and catalog, a few CLI runs at a time.
const cases = [];
for (const catalog of catalogs)
    for (const look of looks)
        cases.push({ catalog, look, dir: path.join(work, `${catalog.key}-${look.key}`) });
const jobs = [];
for (const c of cases)
    for (const format of formats)
        jobs.push(() => run(arg.cli, ['export', ...c.catalog.ids, '--catalog', c.catalog.file, '--out', path.join(c.dir, format),
            '--format', format, '--pattern', '{name}', ...c.look.args]));
await Promise.all(Array.from({ length: 4 }, async () => {
    while (jobs.length)
        await jobs.shift()();
}));

// One icon of one case: its name, the SVG text and the path of each format's file.
const icons = cases.flatMap((c) =>
    c.catalog.ids.map((id) => {
        const name = id.split('/')[1];
        const file = (format) => path.join(c.dir, format, `${name}.${extension[format]}`);
        return { ...c, name, svg: fs.readFileSync(file('svg'), 'utf8'), file, label: `${c.catalog.key}-${c.look.key} ${name}` };
    }),
);
const read = (icon, format) => fs.readFileSync(icon.file(format), 'utf8');
const stroked = (look) => look.style === 'line' || look.style === 'duo';

// ---- markup ----------------------------------------------------------------------------------

// Server renderers write <path ...></path> and may add comments; the SVG text writes <path .../>.
function normalised(markup) {
    return markup
        .replace(/<!--[\s\S]*?-->/g, '')
        .replace(/<([\w:-]+)((?:\s[^<>]*)?)><\/\1>/g, '<$1$2/>')
        .replace(/\s+\/>/g, '/>');
}

function rootAttr(markup, name) {
    const root = /^<svg\b[^>]*>/.exec(markup)?.[0] ?? '';
    return new RegExp(`\\s${name}="([^"]*)"`).exec(root)?.[1];
}

// The SVG text with the ink (and the tint that follows it) in another colour.
const recoloured = (icon, color) => icon.svg.replaceAll(`="${icon.look.ink}"`, `="${color}"`);
// What a component draws with its default props: the automatic ink is currentColor.
const drawnByDefault = (icon) => (icon.look.chosenInk ? icon.svg : recoloured(icon, 'currentColor'));
const withoutAriaHidden = (markup) => markup.replace(/ aria-hidden="true"/, '');
// Stroke widths of a text, in view-box units.
const strokeWidths = (markup) => [...markup.matchAll(/stroke-width="([^"]*)"/g)].map((m) => Number(m[1]));

// The props every component takes, and what they must do to the markup. `render(props)` gives
// the component's markup as its framework's server renderer writes it. `emptyTitle`: the
// component keeps an empty <title> when it is given none.
async function checkProps(icon, render, { emptyTitle = false } = {}) {
    const look = icon.look;
    const drawing = (markup) => withoutAriaHidden(emptyTitle ? markup.replace(/^(<svg\b[^>]*>)<title\/>/, '$1') : markup);
    const plain = normalised(await render({}));
    assert.equal(rootAttr(plain, 'aria-hidden'), 'true', 'hidden from assistive technology without a title');
    assert.equal(drawing(plain), drawnByDefault(icon), 'the default props draw the SVG text');

    const big = normalised(await render({ size: 32 }));
    assert.equal(rootAttr(big, 'width'), '32');
    assert.equal(rootAttr(big, 'height'), '32');
    assert.deepEqual(strokeWidths(big), strokeWidths(plain), 'the stroke grows with the icon');

    const red = normalised(await render({ color: 'red' }));
    assert.equal(drawing(red), recoloured(icon, 'red'), 'color is the ink, and the tint while it follows the ink');
    if (look.tint) assert.ok(red.includes(`fill="${look.tint}"`), 'a chosen tint stays');

    const wide = normalised(await render({ width: 48 }));
    assert.equal(rootAttr(wide, 'width'), '48', 'a passed width wins');
    assert.equal(rootAttr(wide, 'height'), String(look.size));

    const named = normalised(await render({ title: 'Ring & now' }));
    assert.equal(rootAttr(named, 'aria-hidden'), undefined);
    assert.match(named, /^<svg\b[^>]*><title>Ring &amp; now<\/title>/, 'the title is the first child');
    assert.equal(rootAttr(normalised(await render({ 'aria-hidden': 'false' })), 'aria-hidden'), 'false', 'rest props win');

    if (!stroked(look)) return;
    const before = strokeWidths(plain);
    assert.ok(before.length > 0);
    const thick = strokeWidths(normalised(await render({ strokeWidth: 3 })));
    assert.deepEqual(thick, before.map(() => Math.round(((3 * 24) / look.size) * 1000) / 1000), 'strokeWidth is pixels at the icon size');
    // absoluteStrokeWidth keeps the drawn width: view-box width x size / 24 stays the chosen one.
    for (const size of [16, 48]) {
        const kept = strokeWidths(normalised(await render({ size, absoluteStrokeWidth: true })));
        for (const w of kept) assert.ok(Math.abs((w * size) / 24 - look.stroke) < 0.001, `${w} units at ${size} px`);
    }
}

// ---- compilers -------------------------------------------------------------------------------

function diagnosticsText(diagnostics) {
    return ts.formatDiagnostics(diagnostics, {
        getCanonicalFileName: (f) => f, getCurrentDirectory: () => work, getNewLine: () => '\n',
    });
}

// The strictest settings a project is likely to have.
const strictTs = {
    strict: true, exactOptionalPropertyTypes: true, noUnusedLocals: true, noUnusedParameters: true,
    noImplicitReturns: true, noImplicitOverride: true, noPropertyAccessFromIndexSignature: true,
    noUncheckedIndexedAccess: true, verbatimModuleSyntax: true, isolatedModules: true,
    target: ts.ScriptTarget.ES2022, module: ts.ModuleKind.ESNext, moduleResolution: ts.ModuleResolutionKind.Bundler,
    lib: ['lib.es2022.d.ts', 'lib.dom.d.ts'], types: [], skipLibCheck: true, noEmit: true,
};

function typeCheck(files, options) {
    const program = ts.createProgram(files, { ...strictTs, ...options });
    const diagnostics = ts.getPreEmitDiagnostics(program);
    assert.equal(diagnostics.length, 0, diagnosticsText(diagnostics));
}

// TypeScript's own transpiler, for running a typed file.
function transpiled(source, jsx) {
    const out = ts.transpileModule(source, {
        compilerOptions: { target: ts.ScriptTarget.ES2022, module: ts.ModuleKind.ESNext, jsx },
        reportDiagnostics: true,
    });
    assert.equal(out.diagnostics.length, 0, diagnosticsText(out.diagnostics));
    return out.outputText;
}

let loaded = 0;
// A module written next to the icon's files, imported from there (so it finds the packages).
async function load(icon, code) {
    const file = path.join(icon.dir, `run-${++loaded}.mjs`);
    fs.writeFileSync(file, code);
    return import(pathToFileURL(file).href);
}

function only(mod) {
    const names = Object.keys(mod);
    assert.equal(names.length, 1, `one export, not ${names.join(', ')}`);
    return mod[names[0]];
}

function babelled(source, filename, presets) {
    return babel.transformSync(source, { filename, presets, cwd: here, babelrc: false, configFile: false, sourceType: 'module' }).code;
}

const componentOf = (icon, format) => /export (?:const|function|class) (\w+)/.exec(read(icon, format))[1];

// A file that uses every typed component as a project would: every prop, the framework's own
// attributes (`extra`), an event handler; and a size of the wrong type, which must be refused.
function usageFile(file, format, head, extra) {
    const lines = [...head];
    const uses = [];
    icons.forEach((icon, i) => {
        const from = path.relative(path.dirname(file), icon.file(format)).replace(/\.tsx$/, '');
        lines.push(`import { ${componentOf(icon, format)} as C${i} } from './${from}';`);
        const stroke = stroked(icon.look) ? ' strokeWidth={2} absoluteStrokeWidth' : '';
        uses.push(`    <C${i} size={32} color="red"${stroke} title="t" width="2em" ${extra} onClick={() => {}} />`);
        uses.push('    {/* @ts-expect-error a size is a number or a string */}', `    <C${i} size={{}} />`);
    });
    fs.writeFileSync(file, [...lines, 'export const all = () => (', '  <>', ...uses, '  </>', ');', ''].join('\n'));
    return file;
}

// ---- the tests -------------------------------------------------------------------------------

test('every component is named as the existing React format names it', () => {
    for (const icon of icons) {
        const name = /export const (\w+) =/.exec(read(icon, 'react'))[1];
        for (const format of ['react-ts', 'solid', 'angular']) assert.equal(componentOf(icon, format), name, `${icon.label} ${format}`);
        if (icon.name === renamed.name) assert.match(name, /^Icon3d/, 'a leading digit takes the Icon prefix');
    }
});

test('react-ts: TypeScript --strict against @types/react, a use of every prop, and the renderer', async (t) => {
    const usage = usageFile(path.join(work, 'react-usage.tsx'), 'react-ts',
        ["import { createRef } from 'react';", 'const ref = createRef<SVGSVGElement>();'], 'className="x" ref={ref}');
    typeCheck([usage, ...icons.map((i) => i.file('react-ts'))], { jsx: ts.JsxEmit.ReactJSX });

    for (const icon of icons) {
        await t.test(icon.label, async () => {
            const Icon = only(await load(icon, transpiled(read(icon, 'react-ts'), ts.JsxEmit.ReactJSX)));
            assert.equal(Icon.$$typeof, Symbol.for('react.forward_ref'));
            const ref = React.createRef();
            const element = Icon.render({}, ref);
            assert.equal(element.type, 'svg');
            assert.equal(element.props.ref, ref, 'the ref reaches the <svg>');
            await checkProps(icon, (props) => renderToStaticMarkup(React.createElement(Icon, props)));
        });
    }
});

test('svelte: the Svelte 5 and Svelte 4 compilers, without a warning, and their server renderers', async (t) => {
    for (const icon of icons) {
        await t.test(icon.label, async () => {
            const source = read(icon, 'svelte');
            const filename = icon.file('svelte');
            for (const generate of ['client', 'server']) {
                const out = svelte5.compile(source, { filename, generate });
                assert.deepEqual(out.warnings.map((w) => w.message), [], `Svelte 5 ${generate}`);
            }
            for (const generate of ['dom', 'ssr']) {
                const out = svelte4.compile(source, { filename, generate, sveltePath: 'svelte4' });
                assert.deepEqual(out.warnings.map((w) => w.message), [], `Svelte 4 ${generate}`);
            }
            const five = (await load(icon, svelte5.compile(source, { filename, generate: 'server' }).js.code)).default;
            await checkProps(icon, (props) => svelteRender(five, { props }).body);
            const four = (await load(icon, svelte4.compile(source, { filename, generate: 'ssr', sveltePath: 'svelte4' }).js.code)).default;
            await checkProps(icon, (props) => four.render(props).html);
        });
    }
});

test('solid: TypeScript --strict against solid-js, babel-preset-solid for the DOM and the server, and its renderer', async (t) => {
    const usage = usageFile(path.join(work, 'solid-usage.tsx'), 'solid', [],
        'class="x" ref={(el: SVGSVGElement) => el.getBBox()}');
    typeCheck([usage, ...icons.map((i) => i.file('solid'))], { jsx: ts.JsxEmit.Preserve, jsxImportSource: 'solid-js' });

    for (const icon of icons) {
        await t.test(icon.label, async () => {
            const jsx = transpiled(read(icon, 'solid'), ts.JsxEmit.Preserve);
            const filename = icon.file('solid').replace(/\.tsx$/, '.jsx');
            babelled(jsx, filename, [['babel-preset-solid', { generate: 'dom' }]]);
            const server = babelled(jsx, filename, [['babel-preset-solid', { generate: 'ssr', hydratable: false }]]);
            const Icon = only(await load(icon, server));
            await checkProps(icon, (props) => solidWeb.renderToString(() => solidWeb.createComponent(Icon, props)), { emptyTitle: true });
        });
    }
});

test('angular: the Angular compiler with strict templates over the components and a use of every input', () => {
    const dir = path.join(work, 'angular');
    fs.mkdirSync(dir, { recursive: true });
    const imports = [];
    const tags = [];
    icons.forEach((icon, i) => {
        const source = read(icon, 'angular');
        const selector = /selector: '([^']+)'/.exec(source)[1];
        assert.match(selector, /^[a-z][a-z0-9]*(-[a-z0-9]+)+$/, 'a custom element name');
        imports.push(`import { ${componentOf(icon, 'angular')} as C${i} } from '${path.relative(dir, icon.file('angular')).replace(/\.ts$/, '')}';`);
        const stroke = stroked(icon.look) ? ' [strokeWidth]="2" absoluteStrokeWidth' : '';
        tags.push(`<${selector} [size]="32" color="red"${stroke} title="t" class="x"></${selector}>`);
    });
    const usage = path.join(dir, 'usage.ts');
    fs.writeFileSync(usage, [
        "import { Component } from '@angular/core';",
        ...imports,
        '@Component({',
        "  selector: 'icon-usage',",
        `  imports: [${icons.map((_, i) => `C${i}`).join(', ')}],`,
        `  template: \`${tags.join('\n')}\`,`,
        '})',
        'export class Usage {}',
    ].join('\n'));
    const config = path.join(dir, 'tsconfig.json');
    fs.writeFileSync(config, JSON.stringify({
        compilerOptions: {
            strict: true, noImplicitOverride: true, noPropertyAccessFromIndexSignature: true, noImplicitReturns: true,
            noFallthroughCasesInSwitch: true, noUnusedLocals: true, skipLibCheck: true, isolatedModules: true,
            target: 'ES2022', module: 'ES2022', moduleResolution: 'bundler', lib: ['ES2022', 'DOM'], types: [],
            outDir: path.join(dir, 'out'),
        },
        angularCompilerOptions: {
            strictTemplates: true, strictInjectionParameters: true, strictInputAccessModifiers: true,
            extendedDiagnostics: { defaultCategory: 'error' },
        },
        files: [usage, ...icons.map((i) => i.file('angular'))],
    }));
    const parsed = ng.readConfiguration(config);
    assert.equal(parsed.errors.length, 0, diagnosticsText(parsed.errors));
    const result = ng.performCompilation({ rootNames: parsed.rootNames, options: parsed.options, emitFlags: parsed.emitFlags });
    assert.equal(result.diagnostics.length, 0, diagnosticsText(result.diagnostics));
    // The compiled component binds every input.
    const compiled = fs.readFileSync(path.join(dir, 'out', path.relative(work, icons[0].file('angular')).replace(/\.ts$/, '.js')), 'utf8');
    for (const input of ['size', 'color', 'title']) assert.match(compiled, new RegExp(`${input}: "${input}"`));
});

test('react and react-native: Babel with the automatic runtime; React also renders', async (t) => {
    for (const icon of icons) {
        await t.test(icon.label, async () => {
            const preset = [['@babel/preset-react', { runtime: 'automatic' }]];
            const native = babelled(read(icon, 'react-native'), icon.file('react-native'), preset);
            assert.match(native, /from 'react-native-svg'|from "react-native-svg"/);
            const Icon = only(await load(icon, babelled(read(icon, 'react'), icon.file('react'), preset)));
            assert.equal(normalised(renderToStaticMarkup(React.createElement(Icon))), icon.svg);
        });
    }
});

test('vue: the single-file-component compiler and the server renderer', async (t) => {
    for (const icon of icons) {
        await t.test(icon.label, async () => {
            const { descriptor, errors } = vueSfc.parse(read(icon, 'vue'), { filename: icon.file('vue') });
            assert.deepEqual(errors, []);
            const out = vueSfc.compileTemplate({ source: descriptor.template.content, filename: icon.file('vue'), id: 'x' });
            assert.deepEqual(out.errors, []);
            const { render } = await load(icon, out.code);
            const html = await vueRender(vue.createSSRApp({ render }));
            assert.equal(normalised(html), icon.svg);
        });
    }
});

test('data-uri: percent-encoded, decodes back to the SVG text', () => {
    for (const icon of icons) {
        const m = /^url\("data:image\/svg\+xml,([^"]*)"\)$/.exec(read(icon, 'data-uri'));
        assert.ok(m, icon.label);
        assert.match(m[1], /^[A-Za-z0-9\-._~!$()*+,;=:@/?%]*$/, 'nothing a URL or CSS would misread');
        assert.equal(decodeURIComponent(m[1]), icon.svg, icon.label);
    }
});

test('symbol: the drawing in one <symbol>, the automatic colours as currentColor, with its <use>', () => {
    for (const icon of icons) {
        const { look, name } = icon;
        const svg = look.chosenInk ? icon.svg : icon.svg.replace(new RegExp(`( (?:fill|stroke))="${look.ink}"`, 'g'), '$1="currentColor"');
        const [, rootAttrs, inner] = /^<svg((?:\s[^>]*)?)>([\s\S]*)<\/svg>$/.exec(svg);
        const kept = rootAttrs.replace(/\s(?:xmlns|width|height)="[^"]*"/g, '');
        assert.equal(read(icon, 'symbol'), `<symbol id="${name}"${kept}>${inner}</symbol>\n`
            + `<!-- <svg width="${look.size}" height="${look.size}"><use href="#${name}"/></svg> -->\n`, icon.label);
    }
});

// ---- hostile drawings ------------------------------------------------------------------------

// Drawings and names written to run code in each framework: handlers, scripts, foreign content,
// expressions in text. pictavo-cli writes every format of them; each still compiles, renders
// (nothing of it is defined, so an evaluated expression would throw) and keeps none of it.
test('a hostile drawing compiles in every framework and runs nothing', async (t) => {
    const drawing = '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 24 24" onload="alert(0)">'
        + '<script>alert(1)</script><path onclick="alert(2)" fill="none" stroke="currentColor" stroke-width="1.5" d="M4 4L20 20"/>'
        + '<foreignObject><div xmlns="http://www.w3.org/1999/xhtml">alert(3)</div></foreignObject>'
        + '<title>{pwned4()} {{pwned5()}} ${pwned6()} `x` @if (pwned7) {b} a&gt;b</title></svg>';
    const names = ['\u2e2f', '\u{1D7D8}math', 'hostile'];
    const catalog = {
        sizes: [20],
        categories: [{ id: 'odd', label: 'Odd', rep: 'hostile',
            icons: names.map((name) => ({ name, keywords: [], svgs: { 'line-20': drawing } })) }],
    };
    const dir = path.join(work, 'hostile');
    fs.mkdirSync(dir, { recursive: true });
    const file = path.join(dir, 'catalog.json');
    fs.writeFileSync(file, JSON.stringify(catalog));
    const out = (format) => path.join(dir, format);
    for (const format of formats)
        await run(arg.cli, ['export', '--category', 'odd', '--catalog', file, '--out', out(format), '--format', format, '--pattern', '{name}']);
    const text = (format, name) => fs.readFileSync(path.join(out(format), `${name}.${extension[format]}`), 'utf8');
    // Rendered markup is HTML: its character references are the text it shows.
    const shown = (markup) => markup.replace(/&#(\d+);/g, (_, n) => String.fromCodePoint(Number(n)))
        .replace(/&#x([0-9a-f]+);/gi, (_, n) => String.fromCodePoint(parseInt(n, 16)))
        .replaceAll('&gt;', '>').replaceAll('&lt;', '<').replaceAll('&quot;', '"').replaceAll('&#39;', "'").replaceAll('&amp;', '&');
    const inert = (markup, label) => {
        assert.doesNotMatch(markup, /\son\w*=|<script|foreignObject|alert\(/i, label);
        assert.match(shown(markup), /\{pwned4\(\)\} \{\{pwned5\(\)\}\} \$\{pwned6\(\)\}/, `${label}: the title is text`);
    };
    const { parseTemplate } = await import('@angular/compiler');
    const host = { dir };
    for (const name of names) {
        await t.test(name, async () => {
            const component = /export const (\w+) =/.exec(text('react', name))[1];
            assert.match(component, /^[A-Za-z_$][A-Za-z0-9_$]*$/, 'an ASCII identifier');
            for (const format of ['react-ts', 'solid', 'angular']) assert.equal(componentOf({ file: (f) => path.join(out(f), `${name}.${extension[f]}`) }, format), component);

            const preset = [['@babel/preset-react', { runtime: 'automatic' }]];
            babelled(text('react-native', name), `${name}.jsx`, preset);
            const react = only(await load(host, babelled(text('react', name), `${name}.jsx`, preset)));
            inert(renderToStaticMarkup(React.createElement(react)), 'react');
            const reactTs = only(await load(host, transpiled(text('react-ts', name), ts.JsxEmit.ReactJSX)));
            inert(renderToStaticMarkup(React.createElement(reactTs, { title: undefined })), 'react-ts');

            const jsx = transpiled(text('solid', name), ts.JsxEmit.Preserve);
            babelled(jsx, 'solid.jsx', [['babel-preset-solid', { generate: 'dom' }]]);
            const solid = only(await load(host, babelled(jsx, 'solid.jsx', [['babel-preset-solid', { generate: 'ssr', hydratable: false }]])));
            inert(solidWeb.renderToString(() => solidWeb.createComponent(solid, {})), 'solid');

            const svelteSource = text('svelte', name);
            svelte4.compile(svelteSource, { generate: 'ssr', sveltePath: 'svelte4' });
            const five = (await load(host, svelte5.compile(svelteSource, { generate: 'server' }).js.code)).default;
            inert(svelteRender(five, { props: {} }).body, 'svelte');

            const { descriptor } = vueSfc.parse(text('vue', name));
            const compiled = vueSfc.compileTemplate({ source: descriptor.template.content, filename: 'x.vue', id: 'x' });
            assert.deepEqual(compiled.errors, []);
            const { render } = await load(host, compiled.code);
            inert(await vueRender(vue.createSSRApp({ render })), 'vue');

            // Angular: the template binds only the component's own inputs, reads only its title.
            const template = /template: `([\s\S]*)`,\n/.exec(text('angular', name))[1].replace(/\\([\\`$])/g, '$1');
            const parsed = parseTemplate(template, 'x.html');
            assert.deepEqual(parsed.errors ?? [], []);
            const visit = (node) => {
                if (!node || typeof node !== 'object') return;
                assert.deepEqual(node.outputs ?? [], [], 'no event binding');
                for (const input of node.inputs ?? []) assert.match(input.sourceSpan.toString(), /^\[attr\./);
                if (node.constructor?.name === 'BoundText') assert.equal(node.value.source.trim(), '{{ title }}');
                for (const key of ['children', 'branches']) for (const child of node[key] ?? []) visit(child);
            };
            parsed.nodes.forEach(visit);
            assert.doesNotMatch(template, /\son\w*=|<script|foreignObject|alert\(/i);

            for (const format of ['svg', 'symbol']) assert.doesNotMatch(text(format, name), /\son\w*=|<script|foreignObject|alert\(/i, format);
        });
    }
});
