CREATE TABLE tabDIYTable31 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F294 varchar(30) NULL,
	F295 nvarchar(100) NULL,
	F296 nvarchar(100) NULL,
	F297 nvarchar(20) NULL,
	F298 float NULL,
	F299 float NULL,
	F300 float NULL
)

Create CLUSTERED Index tabDIYTable31_ID on tabDIYTable31(ID,iOrd)
