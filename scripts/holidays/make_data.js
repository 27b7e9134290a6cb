#!/usr/bin/env node
// Turns the holiday definitions of the npm package date-holidays into Quillory's own data files:
//   data/holidays/holidays.txt        every country and subdivision, its rules, names and types
//   data/holidays/expected.txt.gz     the package's own public and bank holidays 1970-2070, for
//                                     the comparison test (tests/toolkit/world_holidays_test.cpp)
//   data/holidays/LICENSE             the data's licence and its credits
// Run by a developer when the data is updated, never by the build:
//   cd scripts/holidays && npm ci && node make_data.js
// The versions are pinned in package.json (date-chinese 2.2.2 through npm's overrides: 2.2.0
// fails on every country that follows the Chinese calendar).
'use strict'

const fs = require('fs')
const path = require('path')
const zlib = require('zlib')
const Holidays = require('date-holidays')

const pkgDir = path.dirname(require.resolve('date-holidays/package.json'))
const raw = JSON.parse(fs.readFileSync(path.join(pkgDir, 'data', 'holidays.json'), 'utf8'))
const outDir = path.resolve(__dirname, '..', '..', 'data', 'holidays')
fs.mkdirSync(outDir, { recursive: true })

const FIRST_YEAR = 1970
const LAST_YEAR = 2070

function clean (text) {
  const s = String(text)
  if (/[\t\n\r|]/.test(s)) throw new Error(`text with a tab, line break or bar: ${JSON.stringify(s)}`)
  return s
}

function namesField (names) {
  if (typeof names === 'string') return 'xx:' + clean(names)
  return Object.entries(names).map(([lang, n]) => `${clean(lang)}:${clean(n)}`).join('|')
}

function day (iso) { return String(iso).slice(0, 10) }

function activeField (active) {
  if (!active) return ''
  return active.map(a => `${a.from ? day(a.from instanceof Date ? a.from.toISOString() : a.from) : ''}..${a.to ? day(a.to instanceof Date ? a.to.toISOString() : a.to) : ''}`).join(',')
}

function listField (list) {
  return (list || []).map(d => day(d instanceof Date ? d.toISOString() : d)).join(',')
}

function ruleLine (r) {
  const flags = r.substitute ? 's' : ''
  return ['R', clean(r.rule), r.type || 'public', flags, activeField(r.active), listField(r.disable),
    listField(r.enable), namesField(r.name)].join('\t')
}

function rulesOf (country, state, region) {
  const hd = new Holidays(country, state, region)
  const lines = new Map()
  for (const r of hd.getRules()) lines.set(r.rule, ruleLine(r))
  return { hd, lines }
}

function weekendOf (code) {
  // CLDR's weekend days of the territory, 1 = Monday .. 7 = Sunday
  try {
    const info = new Intl.Locale('und-' + code).weekInfo
    if (info && info.weekend) return info.weekend.join(',')
  } catch (e) { /* fall through */ }
  return '6,7'
}

// One division: its header, then its rules as they differ from the parent's.
function divisionSection (tag, code, parentCode, names, own, parent) {
  const head = [tag, code, parentCode, namesField(names)]
  const langs = own.hd.getLanguages().join(',')
  if (parent && langs !== parent.hd.getLanguages().join(',')) head.push('langs=' + langs)
  const out = [head.join('\t')]
  for (const [key, line] of own.lines) {
    if (!parent || parent.lines.get(key) !== line) out.push(line)
  }
  if (parent) {
    for (const key of parent.lines.keys()) if (!own.lines.has(key)) out.push(['X', key].join('\t'))
  }
  return out
}

const countries = Object.keys(new Holidays().getCountries()).sort()
const sections = []     // [code, text]
const divisions = []    // { code, parent, args }
const credits = []

for (const c of countries) {
  const data = raw.holidays[c]
  const country = rulesOf(c)
  const langs = country.hd.getLanguages()
  const zones = country.hd.getTimezones()
  const head = ['C', c, '', namesField(data.names || data.name), 'langs=' + langs.join(','),
    'zones=' + zones.join(','), 'weekend=' + weekendOf(c), 'dayoff=' + (data.dayoff || '')].join('\t')
  const lines = [head, ...divisionSection('', '', '', '', country, null).slice(1)]
  divisions.push({ code: c, parent: '', args: [c] })
  const states = new Holidays().getStates(c) || {}
  for (const s of Object.keys(states)) {
    const st = rulesOf(c, s)
    const sdata = (data.states || {})[s] || {}
    lines.push(...divisionSection('D', `${c}-${s}`, c, sdata.names || sdata.name || states[s], st, country))
    divisions.push({ code: `${c}-${s}`, parent: c, args: [c, s] })
    const regions = new Holidays().getRegions(c, s) || {}
    for (const r of Object.keys(regions)) {
      const rg = rulesOf(c, s, r)
      const rdata = ((sdata.regions || {})[r]) || {}
      lines.push(...divisionSection('D', `${c}-${s}-${r}`, `${c}-${s}`, rdata.names || rdata.name || regions[r], rg, st))
      divisions.push({ code: `${c}-${s}-${r}`, parent: `${c}-${s}`, args: [c, s, r] })
    }
  }
  sections.push([c, lines.join('\n') + '\n'])

  const yaml = fs.readFileSync(path.join(pkgDir, 'data', 'countries', c + '.yaml'), 'utf8')
  const refs = new Set()
  for (const m of yaml.matchAll(/^\s*#\s*@(?:attrib|source)\s+(\S.*)$/gm)) refs.add(m[1].trim())
  for (const s of (data.sources || [])) refs.add(String(s))
  credits.push(`${c} ${namesField(data.names || data.name).split('|').find(n => n.startsWith('en:'))?.slice(3) || ''}`.trim())
  for (const r of refs) credits.push('    ' + r)
}

// The file: a header, an index of byte offsets (so that a program reads one country only), the
// countries.
const substitutes = namesField(raw.names.substitutes.name)
const header = [
  '# Holidays of the world, made by scripts/holidays/make_data.js from the npm package',
  `# date-holidays ${require('date-holidays/package.json').version} (data CC BY-SA 3.0, see LICENSE beside this file).`,
  '# C/D country/subdivision: code, parent, names; R rule: text, type, flags, in force, off, on, names;',
  '# X a rule of the parent that does not hold here. Fields are separated by tabs.',
  'S\t' + substitutes
]
let body = ''
const index = []
for (const [code, text] of sections) {
  index.push([code, Buffer.byteLength(body), Buffer.byteLength(text)])
  body += text
}
const indexLines = index.map(([code, off, len]) => `I\t${code}\t${off}\t${len}`)
const prefix = [...header, `N\t${index.length}`, ...indexLines, '---', ''].join('\n')
fs.writeFileSync(path.join(outDir, 'holidays.txt'), prefix + body)

// The expected dates: the package's public and bank holidays of every division, a subdivision
// only where it differs from its parent. Names are numbered in one table.
const nameIndex = new Map()
const nameTable = []
function nameNo (n) {
  if (!nameIndex.has(n)) { nameIndex.set(n, nameTable.length); nameTable.push(clean(n)) }
  return nameIndex.get(n).toString(36)
}
const byCode = new Map()
const expected = []
for (const d of divisions) {
  const hd = new Holidays(...d.args)
  const years = new Map()
  for (let y = FIRST_YEAR; y <= LAST_YEAR; ++y) {
    const entries = []
    for (const h of hd.getHolidays(y)) {
      if (h.type !== 'public' && h.type !== 'bank') continue
      const days = Math.max(1, Math.round((h.end - h.start) / 864e5))
      const md = h.date.slice(5, 7) + h.date.slice(8, 10)
      const dy = h.date.slice(0, 4)
      entries.push(`${dy === String(y) ? '' : dy + ':'}${md}${days > 1 ? '+' + days : ''}${h.type[0]}${nameNo(h.name)}`)
    }
    years.set(y, entries)
  }
  byCode.set(d.code, years)
  const parent = d.parent ? byCode.get(d.parent) : null
  const out = [`=${d.code}`]
  for (let y = FIRST_YEAR; y <= LAST_YEAR; ++y) {
    const own = years.get(y)
    let items
    if (!parent) items = own
    else {
      const p = new Set(parent.get(y))
      const o = new Set(own)
      items = [...own.filter(e => !p.has(e)).map(e => '+' + e), ...parent.get(y).filter(e => !o.has(e)).map(e => '-' + e)]
    }
    if (items.length) out.push(`${y} ${items.join(' ')}`)
  }
  expected.push(out.join('\n'))
}
const expectedText = [
  `# public and bank holidays ${FIRST_YEAR}-${LAST_YEAR} by date-holidays ${require('date-holidays/package.json').version}; names in N lines`,
  ...nameTable.map(n => 'N ' + n),
  ...expected, ''].join('\n')
fs.writeFileSync(path.join(outDir, 'expected.txt.gz'), zlib.gzipSync(expectedText, { level: 9 }))

const licence = `The holiday data in this folder (holidays.txt, expected.txt.gz) is derived from the data of the
npm package date-holidays ${require('date-holidays/package.json').version} by Commenthol and its contributors
(https://github.com/commenthol/date-holidays), whose data (data/countries/*.yaml) is licensed under the
Creative Commons Attribution-ShareAlike 3.0 Unported licence (CC BY-SA 3.0,
https://creativecommons.org/licenses/by-sa/3.0/). The files here are a changed form of that data
(rules, names and types rewritten into Quillory's own format by scripts/holidays/make_data.js) and
are shared under the same licence, CC BY-SA 3.0.

The package names these sources for its countries:

${credits.join('\n')}
`
fs.writeFileSync(path.join(outDir, 'LICENSE'), licence)
console.log(`${countries.length} countries, ${divisions.length} divisions, ${nameTable.length} expected names`)
