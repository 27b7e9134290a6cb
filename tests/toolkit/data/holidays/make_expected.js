// Writes expected_holidays.tsv: the holidays of the built-in presets for 1990 to 2060 by an
// independent source, the npm package date-holidays. The tests read only the file written here;
// this script is run by hand when the source or the presets change, never by the tests:
//
//   mkdir -p /tmp/holidays-src && cd /tmp/holidays-src && npm install date-holidays@3.39.2
//   cd -   # back to the repository
//   NODE_PATH=/tmp/holidays-src/node_modules node tests/toolkit/data/holidays/make_expected.js \
//     > tests/toolkit/data/holidays/expected_holidays.tsv
//
// What is taken from the source, per preset. The source sorts holidays into types: "public"
// (days off for everyone), "bank" (days off for banks and some offices), "optional",
// "observance" (named days that are no day off) and "school".
//   us             "public": the federal holidays. A holiday on a weekend is kept on its
//                  Friday or Monday as a "substitute day", whatever its type ("bank" for
//                  Veterans Day).
//   england-wales  "public" of GB-ENG: the bank holidays, substitute days included. ("bank" has
//                  none there.)
//   germany        "public" of DE: the holidays of every state; not "bank" (the afternoons of
//                  24 and 31 December) nor observances.
//   france         "public" of FR.
// Our observed rules give the day a holiday is observed on, not its date: a holiday the source
// lists with a substitute day is written on the substitute day only, under its own name.
'use strict';
const Holidays = require('date-holidays');
const version = require('date-holidays/package.json').version;

const presets = [
  {key: 'us', region: ['US']},
  {key: 'england-wales', region: ['GB', 'ENG']},
  {key: 'germany', region: ['DE']},
  {key: 'france', region: ['FR']},
];
const firstYear = 1990;
const lastYear = 2060;
const substituteSuffix = ' (substitute day)';

const days = (date) => Date.UTC(+date.slice(0, 4), +date.slice(5, 7) - 1, +date.slice(8, 10)) / 86400000;

console.log(`# preset\tdate\tname (date-holidays ${version}, by make_expected.js)`);
for (const preset of presets) {
  const source = new Holidays(...preset.region);
  const all = [];
  // A year more on each side: substitute days cross the year end.
  for (let year = firstYear - 1; year <= lastYear + 1; ++year)
    for (const h of source.getHolidays(year)) all.push({date: h.date.slice(0, 10), name: h.name, type: h.type, substitute: !!h.substitute});
  const kept = all.filter((h) => h.type === 'public' && !h.substitute);
  for (const sub of all.filter((h) => h.substitute)) {
    const name = sub.name.endsWith(substituteSuffix) ? sub.name.slice(0, -substituteSuffix.length) : sub.name;
    const original = kept.find((h) => h.name === name && Math.abs(days(h.date) - days(sub.date)) <= 7);
    if (!original) throw new Error(`${preset.key}: no holiday for the substitute day ${sub.date} ${sub.name}`);
    original.date = sub.date;
  }
  kept.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.name < b.name ? -1 : 1));
  for (const h of kept)
    if (h.date >= `${firstYear}-01-01` && h.date <= `${lastYear}-12-31`) console.log(`${preset.key}\t${h.date}\t${h.name}`);
}
