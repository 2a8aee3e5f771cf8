CREATE TABLE tabDIYTable81 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F585 varchar(30) NULL,
	F586 nvarchar(100) NULL,
	F587 nvarchar(100) NULL,
	F588 nvarchar(20) NULL,
	F589 float NULL,
	F590 float NULL,
	F591 float NULL,
	F592 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable81_ID on tabDIYTable81(ID,iOrd)
