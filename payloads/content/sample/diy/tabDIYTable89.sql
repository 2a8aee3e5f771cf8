CREATE TABLE tabDIYTable89 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F630 varchar(30) NULL,
	F631 nvarchar(100) NULL,
	F632 float NULL,
	F633 float NULL,
	F634 float NULL,
	F635 float NULL
)

Create CLUSTERED Index tabDIYTable89_ID on tabDIYTable89(ID,iOrd)
