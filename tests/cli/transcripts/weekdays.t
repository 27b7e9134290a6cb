# weekdays: the N-th or last weekday of every month of a year.
$ quillory weekdays 2027 last friday
Calculations
  Weekdays Found: Friday 29 of January 2027
                  Friday 26 of February 2027
                  Friday 26 of March 2027
                  Friday 30 of April 2027
                  Friday 28 of May 2027
                  Friday 25 of June 2027
                  Friday 30 of July 2027
                  Friday 27 of August 2027
                  Friday 24 of September 2027
                  Friday 29 of October 2027
                  Friday 26 of November 2027
                  Friday 31 of December 2027
$ quillory weekdays 2027 5th monday --format yyyy-mm-dd
Calculations
  Weekdays Found: 2027-03-29
                  2027-05-31
                  2027-08-30
                  2027-11-29
