CREATE TABLE tabDIYTable79 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F573 varchar(30) NULL,
	F574 nvarchar(100) NULL,
	F575 nvarchar(100) NULL,
	F576 nvarchar(20) NULL,
	F577 float NULL,
	F578 float NULL,
	F579 float NULL
)

Create CLUSTERED Index tabDIYTable79_ID on tabDIYTable79(ID,iOrd)
