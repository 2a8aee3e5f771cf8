CREATE TABLE tabDIYTable141 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F881 nvarchar(50) NULL,
	F882 float NULL,
	F883 float NULL,
	F884 float NULL
)

Create CLUSTERED Index tabDIYTable141_ID on tabDIYTable141(ID,iOrd)
