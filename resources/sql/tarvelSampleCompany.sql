-- What the sample company holds beyond a new company file, so that a new
-- user sees the programs at work at once: one front desk, open to the
-- built-in "Administrators" group, and the cardholder groups Visitors and
-- Employees over those tables of the user's sample database, keyed by the
-- card number and the employee number, assigned to that group, each
-- naming the columns that fill the company's report fields (First Name,
-- Last Name, Company, Department) in its logs and on the equipment desk.
-- Run on the sample company alone, once, when it is first made (after the
-- company seed); the master company file and the companies a user makes
-- stay empty. A group's block is its settings as the program writes them; the
-- badge design of each group is the sample design that reads its table,
-- stored in its Document by the program. The terminal's own location is a
-- setting of each workstation, never of the company file.
INSERT INTO resLocation (Name, Description, FunctionalGroupOption)
    VALUES ('Main Reception', 'Front desk, ground floor, main entrance', 1);
INSERT INTO accLocationPermission (LocationID, FunctionalGroupID)
    SELECT l.ID, g.ID FROM resLocation l, accFunctionalGroup g
    WHERE l.Name = 'Main Reception' AND g.Name = 'Administrators';

INSERT INTO resCardSource (Name, Contents) VALUES
    ('Visitors', CAST('<CardSource><PGKeyFields><IDField>CardNumber</IDField></PGKeyFields><CardType>1</CardType>'
        || '<ReportFields><Fields><Array><LBound>1</LBound><UBound>8</UBound><1>FirstName</1><2>LastName</2>'
        || '<3>Company</3><4></4><5></5><6></6><7></7><8></8></Array></Fields></ReportFields></CardSource>' AS BLOB)),
    ('Employees', CAST('<CardSource><PGKeyFields><IDField>EmployeeNumber</IDField></PGKeyFields><CardType>0</CardType>'
        || '<ReportFields><Fields><Array><LBound>1</LBound><UBound>8</UBound><1>FirstName</1><2>LastName</2>'
        || '<3></3><4>Department</4><5></5><6></6><7></7><8></8></Array></Fields></ReportFields></CardSource>' AS BLOB));
INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID)
    SELECT c.ID, g.ID FROM resCardSource c, accFunctionalGroup g
    WHERE c.Name IN ('Visitors', 'Employees') AND g.Name = 'Administrators';
