CREATE TABLE tabDIYTable33 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F307 varchar(30) NULL,
	F308 nvarchar(100) NULL,
	F309 nvarchar(100) NULL,
	F310 nvarchar(20) NULL,
	F311 float NULL,
	F312 float NULL,
	F313 float NULL,
	F314 float NULL,
	F315 float NULL,
	F316 float NULL
)

Create CLUSTERED Index tabDIYTable33_ID on tabDIYTable33(ID,iOrd)
