# countries and --country: the holidays of a country or subdivision, its weekend, the list of countries.
$ quillory holidays 2027 --country DE-BY --json | grep -E 'country|01-06|05-27|08-15'
  "country": "DE-BY",
    {"date": "2027-01-06", "name": "Epiphany", "type": "public", "working_day": false},
    {"date": "2027-05-27", "name": "Corpus Christi", "type": "public", "working_day": false},
    {"date": "2027-08-15", "name": "Assumption", "type": "observance", "working_day": false},
$ quillory holidays 2027 --country de-by --lang de --csv | grep 2027-01-06
2027-01-06,Heilige Drei Könige,public,false
$ quillory holidays 2027 --country jp --lang en --csv | grep 2027-03
2027-03-21,Spring Equinox Day,public,false
2027-03-22,Spring Equinox Day (substitute day),public,false
$ quillory holidays 2027 --country JP --locale en_US | head -3
Friday 1 of January 2027  New Year’s Day
Saturday 2 of January 2027  January 2nd  (bank)
Sunday 3 of January 2027  January 3rd  (bank)
$ quillory between 2027-01-01 2027-01-31 --working-days --country SA | grep -E 'Weekdays|Working Days'
  Weekdays:                 21
  Working Days:             20
  Holidays on Working Days:
$ quillory add 2027-01-28 --working-days 1 --country sa | grep 'Add working'
  Add working days: Sunday 31 of January 2027
$ quillory countries germ
DE        Germany
$ quillory countries --regions GB --csv
code,name
GB-ALD,Alderney
GB-ENG,England
GB-NIR,Northern Ireland
GB-SCT,Scotland
GB-WLS,Wales
$ quillory holidays 2027 --country XX
2> quillory: unknown country or subdivision 'XX' (quillory countries lists them); see quillory holidays --help
[2]
$ quillory holidays 2027 --country DE --types public,nope
2> quillory: unknown holiday type 'nope': use public, bank, school, optional or observance; see quillory holidays --help
[2]
$ quillory holidays 2027 --country DE --preset germany
2> quillory: choose one of --preset, --holidays and --country; see quillory holidays --help
[2]
$ quillory holidays 2027 --country IL --lang en --csv | grep 2027-10-0
2027-10-02,Rosh Hashanah (Yom Teruah),public,false
2027-10-03,Rosh Hashanah (Day 2),public,false
2027-10-04,Fast of Gedaliah (Tzom Gedalya),observance,true
