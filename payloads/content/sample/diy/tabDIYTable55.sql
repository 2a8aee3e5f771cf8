CREATE TABLE tabDIYTable55 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F445 varchar(30) NULL,
	F446 nvarchar(100) NULL,
	F447 nvarchar(100) NULL,
	F448 nvarchar(20) NULL,
	F449 float NULL,
	F450 float NULL,
	F451 float NULL,
	F452 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable55_ID on tabDIYTable55(ID,iOrd)
